/*
 * Sets out the print and the workbook of sold goods per buyer and structural unit from one query.
 * The constructor builds the bands, groups and sums from the table StrvKolonnas and leaves
 * closures behind that read the current row while it prints. BazesSql, the conditions and OrderBy
 * are pieces of a single statement and make sense only when joined in that order. Row elements,
 * footer sums and the workbook all read the result through Lauks and Vertiba, by the numbers of
 * Kol, and purchase figures are masked at the moment of printing.
 */
#include "reports/grossprofit/PrBruttoPelnaStrukturvForm.h"

#include "platform/core/NumberFormat.h"
#include "reports/grossprofit/BruttoIzkartojums.h"

#include <cmath>

namespace {

const QString StrvMaska = QStringLiteral("#0.000");

// The columns left to right: caption, element (and field), left edge and width (mm), and whether
// the footers sum it and whether it is a purchase figure.
struct StrvKolonna {
    const char* virsraksts;
    const char* nosaukums;
    double left, width;
    bool summa, iepirkums;
};
// Each left edge is the previous edge plus its width plus a 1 mm gap, e.g. 23 + 60 + 1 = 84, so
// widening a column means moving all those after it. A name without "sh", other than PiecenProc,
// is also the result field the row prints.
const StrvKolonna StrvKolonnas[] = {
    {"Zovade artikuls", "ARTIKULS", 0, 22, false, false},
    {"Zovade / Preču grupas / Pircējs", "PRECE", 23, 60, false, false},
    {"Mērvien.", "MERVIENIBA", 84, 14, false, true},
    {"Realizētais daudzums", "shSkaits", 99, 18, true, false},
    {"Bruto svars", "BRUTTO", 118, 18, true, false},
    {"Neto svars", "NETTO", 137, 18, true, false},
    {"Pašizmaksas summa bez PVN", "shIepSumma", 156, 22, true, true},
    {"Realizācijas summa bez PVN", "shRealizetaSumma", 179, 22, true, false},
    {"Starpība (brutto peļņa)", "shStarpiba", 202, 22, true, true},
    {"Piecenojuma %", "PiecenProc", 225, 18, false, true},
};

// A mark-up, or nothing when either sum is (near) 0.
QVariant piecenojums(double realizets, double iep) {
    // Sales of 150 over a cost of 120 give (150 / 120 - 1) * 100 = 25. The test takes absolute
    // values, so negative sums of returned goods still get a figure, and the division never meets
    // a zero cost.
    if (std::abs(iep) <= 0.001 || std::abs(realizets) <= 0.001) return {};
    return (realizets / iep - 1) * 100;
}

} // namespace

// The names given to m_lauki stand in the order of Kol, because Vertiba finds a field by that
// number. A name added to one list but not to the other at the same place shifts every later
// column. Each name must also be a column of the outer SELECT in BazesSql.
TPrBruttoPelnaStrukturv::TPrBruttoPelnaStrukturv(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrBruttoPelnaStrukturv"),
                  QStringLiteral("PREČU BRUTTO PEĻŅA PA KLIENTU STRUKTŪTVIENĪBĀM")),
      m_lauki({QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("MERVIENIBA"),
               QStringLiteral("SKAITS"), QStringLiteral("BRUTTO"), QStringLiteral("NETTO"),
               QStringLiteral("IEP_SUMMA"), QStringLiteral("REALIZETS"), QStringLiteral("PELNA"),
               QStringLiteral("PIRCEJS"), QStringLiteral("STRUKTURV"), QStringLiteral("NERIEPCENUUSER")}) {
    BruttoAinava(*this);

    BruttoAtlasesEtiketes(*this, {{"KlientuGrupuAtlase", "Klientu grupa (-s) :"},
                                  {"AgentuAtlase", "Aģents(-i) :"},
                                  {"KlStrukturvAtlase", "Klientu struktūrvienības :"}});

    QRBand3->height = 13;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 4.5;
    for (const StrvKolonna& k : StrvKolonnas) {
        const QString nosaukums = QString::fromLatin1(k.nosaukums);
        // The cost column's caption is named shIepCenaTXT; the other captions are the element's
        // name plus "Caption".
        rep::Element* v = QRBand3->addLabel(nosaukums == QLatin1String("shIepSumma")
                                                ? QStringLiteral("shIepCenaTXT")
                                                : nosaukums + QStringLiteral("Caption"),
                                            k.left, 1, k.width, 11, QString::fromUtf8(k.virsraksts));
        v->font = rep::defaultFont(7, true);
        v->stretch = true;
        // Position decides what counts as a number: the unit of measure at 84 stays left-aligned
        // text, and the quantity at 99 is the first column aligned right.
        const bool skaitlis = k.left > 90;
        if (skaitlis) v->align = Qt::AlignRight | Qt::AlignTop;
        // There are three sorts of row element: the mark-up is worked out from the row's two sums,
        // the "sh" names go through SummasKolonna because they differ from their fields, and the
        // rest bind to the field of the same name.
        rep::Element* e;
        if (nosaukums == QLatin1String("PiecenProc"))
            e = QRBand2->addExpression(
                nosaukums, k.left, 0.3, k.width, 4,
                [this] { return piecenojums(Lauks(kRealizets), Lauks(kIepSumma)); }, StrvMaska);
        else if (nosaukums.startsWith(QLatin1String("sh"))) {
            // Captured by value: the closure runs when rows print, long after this loop has ended.
            const Kol lauks = SummasKolonna(nosaukums);
            e = QRBand2->addExpression(
                nosaukums, k.left, 0.3, k.width, 4, [this, lauks] { return Lauks(lauks); }, StrvMaska);
        } else {
            e = QRBand2->addField(nosaukums, k.left, 0.3, k.width, 4, nosaukums,
                                  skaitlis ? StrvMaska : QString());
        }
        if (skaitlis) e->align = Qt::AlignRight | Qt::AlignTop;
        if (nosaukums == QLatin1String("PRECE")) e->stretch = true;
        if (k.iepirkums)
            e->onPrint = [this](QString& teksts) {
                // Asked again for each printed row, since the answer depends on the flag of that
                // row's goods item.
                if (RindaSlepta()) teksts = Slepts;
            };
    }

    // the buyer's group holds the unit's group; both headers print nothing
    rep::Group* pircejs =
        QuickRep1.addGroup(QStringLiteral("bndPircejs"), QStringList{QStringLiteral("ISPIRCEJS")});
    // The grouping only works on sorted rows: OrderBy puts ISPIRCEJS before ISKLSTRV for these two
    // groups, and changing one side alone would split a buyer's or a unit's totals.
    rep::Group* strv =
        QuickRep1.addGroup(QStringLiteral("bndIsklstrv"), QStringList{QStringLiteral("ISKLSTRV")});
    strv->footer()->name = QStringLiteral("GrupasBeigas2");
    pircejs->footer()->name = QStringLiteral("GrupasBeigas");
    // The prefixes keep the names of sums and elements apart, as the three footers are built from
    // the same table. The last call passes no group, so its sums belong to neither the unit nor
    // the buyer.
    Kajene(strv->footer(), strv, QStringLiteral("S"));
    Kajene(pircejs->footer(), pircejs, QStringLiteral("P"));
    Kajene(QRBand4, nullptr, QStringLiteral("Kopa"));
    // Both footer texts hold their own copy of this closure, as the local one is gone once the
    // constructor returns.
    const auto klients = [this] { return Vertiba(kPircejs).toString(); };
    strv->footer()
        ->addExpression(QStringLiteral("QRLabel10"), 0, 1, 98, 4,
                        [this, klients] {
                            // Rows without a unit form a group too and then print the buyer alone:
                            // buyer A with unit B gives "Kopā A struktūrv.B", without a unit "Kopā
                            // A".
                            const QString v = Vertiba(kStrukturv).toString();
                            return QVariant(QStringLiteral("Kopā ") + klients() +
                                            (v.isEmpty() ? QString() : QStringLiteral(" struktūrv.") + v));
                        })
        ->font = rep::defaultFont(7, true);
    pircejs->footer()
        ->addExpression(QStringLiteral("lbKopaGrupa"), 0, 1, 98, 4,
                        [klients] { return QVariant(QStringLiteral("Kopā ") + klients()); })
        ->font = rep::defaultFont(7, true);
}

// The last branch takes any name not listed, so a new summed column needs its own branch here or
// it would show the net weight.
TPrBruttoPelnaStrukturv::Kol TPrBruttoPelnaStrukturv::SummasKolonna(const QString& elements) {
    return elements == QLatin1String("shSkaits")           ? kSkaits
           : elements == QLatin1String("shIepSumma")       ? kIepSumma
           : elements == QLatin1String("shRealizetaSumma") ? kRealizets
           : elements == QLatin1String("shStarpiba")       ? kPelna
           : elements == QLatin1String("BRUTTO")           ? kBrutto
                                                           : kNetto;
}

// Gives 0 when the result is closed or stands on no row, so sums and the mark-up can be evaluated
// then without touching a field.
double TPrBruttoPelnaStrukturv::Lauks(Kol k) {
    return ReportSQL.active() && ReportSQL.row() >= 0 ? Vertiba(k).toDouble() : 0.0;
}

// Reads without the check made in Lauks, which is why RindaSlepta tests for a current row before
// calling it.
db::Value TPrBruttoPelnaStrukturv::Vertiba(Kol k) {
    return m_lauki(ReportSQL, k).value();
}

// Fills one footer band with sums placed under their columns, using the same edges and widths as
// the rows. It must run after the group exists, because the sums are attached to it.
void TPrBruttoPelnaStrukturv::Kajene(rep::Band* josla, rep::Group* grupa, const QString& prefikss) {
    josla->height = 6;
    josla->frame.top = true;
    rep::Sum* realizets = nullptr;
    rep::Sum* iep = nullptr;
    for (const StrvKolonna& k : StrvKolonnas) {
        const QString nosaukums = QString::fromLatin1(k.nosaukums);
        // The mark-up is let through although it is not summed: percentages cannot be added. Costs
        // of 100 and 300 with sales of 150 and 330 have row mark-ups of 50 and 10, while the
        // footer takes 480 / 400 and prints 20.
        if (!k.summa && nosaukums != QLatin1String("PiecenProc")) continue;
        std::function<QVariant()> vertiba;
        if (k.summa) {
            const Kol lauks = SummasKolonna(nosaukums);
            rep::Sum* s = QuickRep1.addSum(
                prefikss + nosaukums, [this, lauks] { return Lauks(lauks); }, grupa);
            if (nosaukums == QLatin1String("shIepSumma")) iep = s;
            if (nosaukums == QLatin1String("shRealizetaSumma")) realizets = s;
            // Keeps the pointer and asks for the value only when the footer prints; reading it
            // here would fix it before any row was added.
            vertiba = [s] { return QVariant(s->value()); };
        } else {
            // the cost and sales columns come before it, so both sums exist
            vertiba = [r = realizets, i = iep] { return piecenojums(r->value(), i->value()); };
        }
        rep::Element* e =
            josla->addExpression(prefikss + nosaukums, k.left, 1, k.width, 4, std::move(vertiba), StrvMaska);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = rep::defaultFont(7, true);
        if (k.iepirkums)
            e->onPrint = [this](QString& teksts) {
                // A footer covers many goods, so there is no single NERIEPCENUUSER flag to pass as
                // there is for a row.
                if (IepirkumaCenaSlepta(false)) teksts = Slepts;
            };
    }
}

// The row's own flag counts only when it is exactly "T"; with no current row the question is asked
// as for an unflagged item.
bool TPrBruttoPelnaStrukturv::RindaSlepta() {
    return IepirkumaCenaSlepta(ReportSQL.active() && ReportSQL.row() >= 0 &&
                               Vertiba(kNeriepcenuuser).toString() == QLatin1String("T"));
}

// The gross profit settings get the condition first, and the frame sees only those they do not
// take.
void TPrBruttoPelnaStrukturv::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (!BruttoNosacijums(loceklis, nosacijums)) TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// Only one agent condition applies: KlAgentuWhere when it is filled, otherwise AgentuWhere. The
// pointers lead to members, so they stay good as long as the report lives.
std::vector<const db::Condition*> TPrBruttoPelnaStrukturv::Nosacijumi() const {
    return {&NodaluWhere,       &PrecuGrupuWhere,
            &KlientuWhere,      &StrukturvWhere,
            &PrecuWhere,        &Papild1GrupuWhere,
            &Papild2GrupuWhere, &Papild3GrupuWhere,
            &KlGrupuWhere,      KlAgentuWhere.isEmpty() ? &AgentuWhere : &KlAgentuWhere};
}

// ISKLSTRV is added to the shared columns so that a condition on the unit can be turned into SQL
// on the waybill.
db::ColumnList TPrBruttoPelnaStrukturv::Kolonnas() const {
    db::ColumnList k = BruttoPardosanasKolonnas(QStringLiteral("N_KLIENT"));
    k.add(QStringLiteral("ISKLSTRV"), QStringLiteral("O_PAVOUT.ISKLSTRV"));
    return k;
}

// The text ends inside the innermost WHERE with two brackets still open, so that the frame can
// append its conditions there; OrderBy closes both.
QString TPrBruttoPelnaStrukturv::BazesSql() const {
    const QString art = BruttoArtikulaKolonna(ArtikulaNr);
    const QString S = BruttoPardosana();
    const QString C = BruttoIzmaksas(0, false);
    // The client table per sold line only for a condition on its columns (the frame appends them
    // here); a line of a missing client still falls out, at the join that names the rows.
    db::Condition atlase;
    for (const db::Condition* n : Nosacijumi())
        if (n) atlase.add(*n);
    // Decided from the finished SQL text, dot included, so that N_KLPREC or N_KL_STRV do not
    // match. Conditions given new client columns must keep the N_KLIENT prefix, or the join they
    // need is left out.
    const bool klientsRindai =
        !atlase.isEmpty() && atlase.sql(Kolonnas()).contains(QLatin1String("N_KLIENT."));
    // The lines are summed per goods item, client and unit by keys alone (OrderBy closes the sums).
    // The weights need the goods card per line, so the card's names ride along as aggregates of one
    // value each instead of a second lookup of every card after the sums; the client's name comes
    // after them, and the unit's after the sort in T, which carries no name the order does not need.
    return QStringLiteral("SELECT T.ISN, T.ARTIKULS, T.PRECE, T.MERVIENIBA, T.BRUTTO, T.NETTO, T.REALIZETS, "
                          "T.SKAITS, T.IEP_SUMMA, T.FLAG, T.NERIEPCENUUSER, T.PELNA, T.PIRCEJS, T.ISPIRCEJS, "
                          "T.ISKLSTRV, N_KL_STRV.GNOS STRUKTURV FROM ("
                          "SELECT S.ISPRECE ISN, S.ARTIKULS, S.PRECE, S.MERVIENIBA, "
                          "S.BRUTTO, S.NETTO, S.REALIZETS, S.SKAITS, S.IEP_SUMMA, 1 FLAG, "
                          "S.NERIEPCENUUSER, S.REALIZETS - S.IEP_SUMMA PELNA, N_KLIENT.GNOS PIRCEJS, "
                          "N_KLIENT.ISN ISPIRCEJS, S.ISKLSTRV "
                          "FROM (SELECT O_PRCOUT.ISPRECE ISPRECE, O_PAVOUT.ISKLIENT ISKLIENT, "
                          "O_PAVOUT.ISKLSTRV ISKLSTRV, MAX(%1) ARTIKULS, MAX(N_KLPREC.GNOS) PRECE, "
                          "MAX(N_KLPREC.MERVIENIBA) MERVIENIBA, "
                          "MAX(N_KLPREC.NERIEPCENUUSER) NERIEPCENUUSER, "
                          "SUM(N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS) BRUTTO, "
                          "SUM(N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS) NETTO, %2 REALIZETS, "
                          "SUM(O_PRCOUT.DAUDZUMS) SKAITS, %3 IEP_SUMMA "
                          "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
                          "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN%4 "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ")
               .arg(art, S, C,
                    klientsRindai ? QStringLiteral(" JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN")
                                  : QString()) +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT"));
}

// The frame puts the conditions before this: the grouping, the names and the order close the parts.
QString TPrBruttoPelnaStrukturv::OrderBy(int) const {
    // The sort choice is ignored because the groups need this order. The client's key follows the
    // name so that two buyers of the same name do not mix, and the LEFT JOIN keeps rows that have
    // no unit.
    return QStringLiteral(
        " GROUP BY O_PRCOUT.ISPRECE, O_PAVOUT.ISKLIENT, O_PAVOUT.ISKLSTRV) S "
        "JOIN N_KLIENT ON N_KLIENT.ISN = S.ISKLIENT ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, S.ISKLSTRV, "
        "S.PRECE) T LEFT JOIN N_KL_STRV ON N_KL_STRV.ISN = T.ISKLSTRV");
}

void TPrBruttoPelnaStrukturv::EksportaKolonnas(TExcelExport& e) {
    // The names must match those in EksportaRinda letter for letter. Columns of kind 1 are filled
    // there with SetValue and those of kind 6 with SetSkaitlis.
    for (const auto& [kolonna, veids] : {std::pair{"PIRCEJS", 1},
                                         {"STRUKTURVIENIBA", 1},
                                         {"ARTIKULS", 1},
                                         {"NOSAUKUMS", 1},
                                         {"MERVIENIBA", 1},
                                         {"DAUDZUMS", 6},
                                         {"BRUTTO", 6},
                                         {"NETTO", 6},
                                         {"IEP_SUMMA_BEZ_PVN", 6},
                                         {"REALIZ_SUMMA", 6},
                                         {"STARPIBA", 6},
                                         {"PIECEN_PROC", 6}})
        e.AddColumn(QString::fromLatin1(kolonna), veids);
}

void TPrBruttoPelnaStrukturv::EksportaRinda(TExcelExport& e) {
    const auto teksts = [this](Kol k) { return Vertiba(k).toString(); };
    e.SetValue(QStringLiteral("PIRCEJS"), teksts(kPircejs));
    e.SetValue(QStringLiteral("STRUKTURVIENIBA"), teksts(kStrukturv));
    e.SetValue(QStringLiteral("ARTIKULS"), teksts(kArtikuls));
    e.SetValue(QStringLiteral("NOSAUKUMS"), teksts(kPrece));
    e.SetSkaitlis(QStringLiteral("BRUTTO"), Lauks(kBrutto));
    e.SetSkaitlis(QStringLiteral("NETTO"), Lauks(kNetto));
    e.SetSkaitlis(QStringLiteral("DAUDZUMS"), Lauks(kSkaits));
    e.SetSkaitlis(QStringLiteral("REALIZ_SUMMA"), Lauks(kRealizets));
    // The order matters: whatever is written above this line reaches the file for every row,
    // whatever is below only when purchase figures may be seen. The unit of measure is below
    // because the print masks it too.
    if (RindaSlepta()) return; // hidden in print: no value in the file either
    e.SetValue(QStringLiteral("MERVIENIBA"), teksts(kMervieniba));
    e.SetSkaitlis(QStringLiteral("IEP_SUMMA_BEZ_PVN"), Lauks(kIepSumma));
    e.SetSkaitlis(QStringLiteral("STARPIBA"), Lauks(kPelna));
    const QVariant p = piecenojums(Lauks(kRealizets), Lauks(kIepSumma));
    // A mark-up that cannot be worked out is written as 0, while the print leaves it blank.
    e.SetSkaitlis(QStringLiteral("PIECEN_PROC"), p.isNull() ? 0.0 : p.toDouble());
}
