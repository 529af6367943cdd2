/*
 * Builds the gross profit files from sales lines: one workbook with a CSV copy of its main sheet,
 * and one workbook of departments with balances. The upper functions put together SQL text from
 * the request, the sheet functions read the rows by column position, and the two public Brut
 * functions run them in order. Each selection condition is used twice, once for the text and once
 * to bind its values under the same prefix, so both uses have to come from the same function.
 * KopaLapa runs before TopLapa because it returns the purchase total that the latter's percentages
 * need.
 */
#include "common/data/Atlase.h"
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/ramis/IepirkumaCenuParbaude.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace klientufaili;

namespace {

// The sale price column is a text column: it carries money as the money mask shows it, not every
// digit of the average.
QString naudasTeksts(double v) {
    return core::formatFloat(u"0.00", v);
}

// The selection on the sales waybill's tables. The client group is the buyer's, read through the
// waybill's client, as the buyers and agents are.
db::ColumnList BrutoKolonnas() {
    // The buyer's group comes from a subquery under its own alias PK, so it adds no join to the
    // statement and does not clash with the N_KLIENT that KopsavilkumaVaicajums joins as the
    // goods' supplier.
    return AtlasesKolonnas(
        QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"),
        QStringLiteral("(SELECT PK.ISKLGRUPA FROM N_KLIENT PK WHERE PK.ISN = O_PAVOUT.ISKLIENT)"));
}

db::Condition BrutoAtlase(const KlientuFailuPieprasijums& p) {
    // Called once for the text in PeriodsUnAtlase and again for the values in AtvertLapu. The two
    // calls have to give the same conditions in the same order, or the parameters would not match.
    return VeidotAtlasesWhere(
        {p.nodalas, p.grupas, p.klienti, p.preces, p.papild1, p.papild2, p.papild3, p.klGrupas, p.agenti});
}

QString IzmaksuIzteiksme(int pamats) {
    // The cost basis: 17 takes NET_CENA from the goods card, 1 to 16 take that card's sale price
    // of the same number with its tax taken out (3 reads PARDCENA3), and any other value, 0 among
    // them, takes the purchase price of the sales line itself. A missing tax rate counts as 0.
    if (pamats == 17) return QStringLiteral("SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.NET_CENA)");
    if (pamats >= 1 && pamats <= 16)
        return QStringLiteral(
                   "SUM(N_KLPREC.PARDCENA%1/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) * O_PRCOUT.DAUDZUMS)")
            .arg(pamats);
    return QStringLiteral("SUM(O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA)");
}

QString Summas(const KlientuFailuPieprasijums& p) {
    // Starts with a comma, as it follows other columns, and gives quantity, cost and sales in that
    // order, which the readers rely on. The sales figure applies two percentages one after the
    // other, with null as 0: price 10, quantity 3, PIECENOJ -10 and no SKONTO_ATL give 10 * 3 *
    // 0.9 = 27.
    return QStringLiteral(", SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, ") + IzmaksuIzteiksme(p.izmaksuPamats) +
           QStringLiteral(
               " IEPBEZPVN, "
               "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00))*(1+COALESCE("
               "O_PRCOUT.SKONTO_ATL,0)/100.00)) REALIZBEZPVN");
}

QString PeriodsUnAtlase(const KlientuFailuPieprasijums& p) {
    // Begins with AND, hence the "WHERE 1=1" in the statements that use it. The two dates are
    // bound by klientufaili::Periods, the ATL parameters by the selection's bind().
    return QStringLiteral(" AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           UnAtlase(BrutoAtlase(p), BrutoKolonnas(), QStringLiteral("ATL"));
}

const QString kPamats = QStringLiteral(
    " FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
    "N_KLPREC.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN");
// A left join, so goods without a supplier keep their lines with an empty supplier name.
const QString kPiegadatajs = QStringLiteral(" LEFT JOIN N_KLIENT PIEG ON PIEG.ISN = N_KLPREC.ISPRKLIENT");

// One line per goods item and department; the department by its key, the goods key last in the order
// so that one item is one line.
QString KopaVaicajums(const KlientuFailuPieprasijums& p) {
    // KopaLapa reads these columns by number: 0 goods key, 1 article, 2 name, 3 group, 5
    // department name, 6 department key, 7 supplier, 8 to 10 the figures. A column added in the
    // middle would shift them all.
    return QStringLiteral("SELECT O_PRCOUT.ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_PRGRUP.GNOS "
                          "PR_GRUPA, N_KLPREC.ISPRKLIENT, N_DEPART.GNOS NODALA, O_PAVOUT.ISNODALA, PIEG.GNOS "
                          "PIEGADATAJS") +
           Summas(p) + kPamats + QStringLiteral(" JOIN N_DEPART ON O_PAVOUT.ISNODALA = N_DEPART.ISN") +
           kPiegadatajs + QStringLiteral(" WHERE 1=1") + PeriodsUnAtlase(p) +
           QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_PRGRUP.GNOS, "
                          "N_KLPREC.ISPRKLIENT, N_DEPART.GNOS, O_PAVOUT.ISNODALA, PIEG.GNOS ORDER BY "
                          "N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PRCOUT.ISPRECE");
}

QString TopVaicajums(const KlientuFailuPieprasijums& p) {
    // The same figures without the department, so one row stands for one goods item. ORDER BY
    // counts columns from 1, so 8 is the cost sum (field 7 for the reader): the largest come
    // first, as the cumulative percentage of TopLapa expects.
    return QStringLiteral("SELECT O_PRCOUT.ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_PRGRUP.GNOS "
                          "PR_GRUPA, N_KLPREC.ISPRKLIENT, PIEG.GNOS PIEGADATAJS") +
           Summas(p) + kPamats + kPiegadatajs + QStringLiteral(" WHERE 1=1") + PeriodsUnAtlase(p) +
           QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_PRGRUP.GNOS, "
                          "N_KLPREC.ISPRKLIENT, PIEG.GNOS ORDER BY 8 DESC, N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, "
                          "N_KLPREC.GNOS, O_PRCOUT.ISPRECE");
}

// A summary sheet: its label and key, the figures and the number of distinct goods behind them.
QString KopsavilkumaVaicajums(const KlientuFailuPieprasijums& p, int lapa) {
    // The label and the key of the sheet: 0 by supplier, 1 by goods group, 2 by the group's
    // parent. The same number picks the sheet's name in KopsavilkumaLapa.
    static const char* const etiketes[] = {"N_KLIENT.GNOS, N_KLPREC.ISPRKLIENT",
                                           "N_PRGRUP.GNOS, N_KLPREC.ISPRGRUPA",
                                           "N_PRGRUP2.GNOS, N_PRGRUP.ISPARENT"};
    // The pair goes into both SELECT and GROUP BY. Grouping by the key as well keeps two suppliers
    // or groups with the same name in separate rows.
    const QString e = QString::fromLatin1(etiketes[lapa]);
    // After the label and key come quantity, cost and sales, so ORDER BY 5 sorts by sales, the
    // largest first. Sheet 2 joins N_PRGRUP a second time, as N_PRGRUP2, to reach the parent's
    // name.
    return QStringLiteral("SELECT ") + e + Summas(p) +
           QStringLiteral(", COUNT(DISTINCT O_PRCOUT.ISPRECE) ARTIKULI") + kPamats +
           QStringLiteral(" JOIN N_DEPART ON O_PAVOUT.ISNODALA = N_DEPART.ISN JOIN N_KLIENT ON "
                          "N_KLPREC.ISPRKLIENT = N_KLIENT.ISN") +
           (lapa == 2 ? QStringLiteral(" JOIN N_PRGRUP N_PRGRUP2 ON N_PRGRUP.ISPARENT = N_PRGRUP2.ISN")
                      : QString()) +
           QStringLiteral(" WHERE 1=1") + PeriodsUnAtlase(p) + QStringLiteral(" GROUP BY ") + e +
           QStringLiteral(" ORDER BY 5 DESC, 1, 2");
}

void AtvertLapu(db::Query& q, const QString& sql, const KlientuFailuPieprasijums& p) {
    // One query object serves several sheets in turn. The previous result is closed before the
    // text changes, and the values are bound after it, because the parameters belong to the new
    // statement.
    q.close();
    q.setSql(sql);
    BrutoAtlase(p).bind(q, QStringLiteral("ATL"));
    klientufaili::Periods(q, p);
    q.open();
}

// Added behind a WHERE that already has a condition. The count it makes has to run over the same
// joins and selection as the file's own statement, or the note would speak of other lines than
// those summed.
const QString kBezPasizmaksas = QStringLiteral(" AND (O_PRCOUT.IEP_CENA = 0 OR O_PRCOUT.IEP_CENA IS NULL)");

// The note after a file's message while lines it counts at their cost price have none yet: the
// statement counts them, bound as the file's own.
QString BezPasizmaksasZina(db::Connection& c, const QString& sql, const db::Condition& atlase,
                           const KlientuFailuPieprasijums& p) {
    // The condition passed in has to be the one whose text stands in the statement, under the
    // prefix ATL.
    db::Query q(c, sql);
    atlase.bind(q, QStringLiteral("ATL"));
    klientufaili::Periods(q, p);
    q.open();
    // No row counts as 0. The line break is put before the note only when there is one, so the
    // caller can append the result to its message without a test.
    const QString piezime = BezPasizmaksasPiezime(q.eof() ? 0 : q.field(0).asInt());
    return piezime.isEmpty() ? piezime : QLatin1Char('\n') + piezime;
}

// Amounts and ratios: rounded to two decimals by the money rule, in the general form (the workbook
// takes the rounded number itself).
QString Nauda(double v) {
    return core::shortestText(core::roundMoney(v), core::decimalSeparator());
}

bool NavNulle(double v) {
    // Guards the percentage columns: amounts within 0.001 of zero, of either sign, count as zero,
    // so a remainder of summing such as 0.0005 does not become a divisor. A negative amount such
    // as -3 passes.
    return std::fabs(v) > 0.001;
}

// Positions matter: 0 to 3 are texts, 4 to 8 figures, and KopaLapa addresses the columns by these
// numbers.
const QStringList kKopaKolonnas{QStringLiteral("ARTIKULS"),
                                QStringLiteral("NOSAUKUMS"),
                                QStringLiteral("PIEGĀDĀTĀJS"),
                                QStringLiteral("PREČU_GRUPA"),
                                QStringLiteral("KOPĀ REALIZĀCIJAS_DAUDZUMS"),
                                QStringLiteral("KOPĀ REALIZĀCIJAS SUMMA IEPIRKUMA BEZ PVN"),
                                QStringLiteral("KOPĀ REALIZĀCIJAS SUMMA PĀRDOŠANAS BEZ PVN"),
                                QStringLiteral("KOPĀ BRUTO PEĻŅA"),
                                QStringLiteral("KOPĀ Piecenojums (procenti)")};
// Five columns for each department, in the order in which KopaLapa fills them. The 5 in its column
// arithmetic is the length of this list.
const QStringList kNodalasPiedekli{QStringLiteral(" DAUDZUMS"), QStringLiteral(" IEP.BEZ PVN"),
                                   QStringLiteral(" PĀRD.BEZ PVN"), QStringLiteral(" BRUTO PEĻŅA"),
                                   QStringLiteral(" Piec.%")};

// The workbook holds the columns of at most 48 departments (249 columns); the CSV file all of them.
constexpr int kDarbgramatasNodalas = 48;

// One row of KopaVaicajums. KopaLapa fills it with a braced list, so the order of the fields has
// to follow the order of the values there.
struct KopaIeraksts {
    qint64 prece, nodala;
    QString artikuls, nosaukums, grupa, piegadatajs, nodalasNosaukums;
    double daudzums, iep, realiz;
};

// The "Kopā" sheet and the CSV file from one reading of the query.
double KopaLapa(db::Connection& c, const KlientuFailuPieprasijums& p, TExcelExport& x, QString& csvCels,
                ui::IProgress& gaita) {
    gaita.line(QStringLiteral("gatavoju šķirkli 'KOPĀ' - Atveru..."));
    db::Query q(c);
    AtvertLapu(q, KopaVaicajums(p), p);
    // The rows are kept in memory because the departments among them decide the columns, and the
    // columns have to exist before the first line is written.
    std::vector<KopaIeraksts> ieraksti;
    for (; !q.eof(); q.next())
        ieraksti.push_back({q.field(0).asInt64(), q.field(6).asInt64(), q.field(1).asString(),
                            q.field(2).asString(), q.field(3).asString(), q.field(7).asString(),
                            q.field(5).asString(), q.field(8).asDouble(), q.field(9).asDouble(),
                            q.field(10).asDouble()});

    gaita.line(QStringLiteral("gatavoju šķirkli 'KOPĀ' Veidoju kolonnas..."));
    // departments in the order the records first name them, told apart by key
    std::vector<std::pair<qint64, QString>> nodalas;
    // The first hash leads from a department's key to its place in nodalas. The second counts how
    // many departments share a name once it is cleaned and in capitals, which finds names that
    // differ only in case too.
    QHash<qint64, int> nodalasVieta;
    QHash<QString, int> vardi;
    for (const KopaIeraksts& r : ieraksti)
        if (!nodalasVieta.contains(r.nodala)) {
            // The size before the insertion is the new department's index, so this line has to
            // stay ahead of emplace_back.
            nodalasVieta.insert(r.nodala, int(nodalas.size()));
            nodalas.emplace_back(r.nodala, r.nodalasNosaukums);
            vardi[TExcelExport::CleanName(r.nodalasNosaukums).toUpper()] += 1;
        }
    QStringList nodaluVardi; // the name the department's columns carry
    // Two departments named "Centrs" with keys 3 and 7 become "Centrs 3" and "Centrs 7"; a name
    // that occurs once stays as it is.
    for (const auto& [isn, vards] : nodalas)
        nodaluVardi << (vardi.value(TExcelExport::CleanName(vards).toUpper()) > 1
                            ? vards + QLatin1Char(' ') + QString::number(isn)
                            : vards);

    // The full list of column names, with a name's index as its column number. Department n starts
    // at 9 + 5 * n, so the third one (n = 2) holds columns 19 to 23.
    QStringList visasKolonnas = kKopaKolonnas;
    x.NewSheet(QStringLiteral("Kopā"));
    for (int i = 0; i < 4; ++i)
        x.AddColumn(kKopaKolonnas[i], 1);
    for (int i = 4; i < 9; ++i)
        x.AddColumn(kKopaKolonnas[i], 6);
    for (int n = 0; n < int(nodalas.size()); ++n)
        for (const QString& piedeklis : kNodalasPiedekli) {
            visasKolonnas << nodaluVardi[n] + piedeklis;
            // The name list grows for all departments, the workbook for the first 48 alone. The
            // lambdas below test the same limit before they write a cell.
            if (n < kDarbgramatasNodalas) x.AddColumn(nodaluVardi[n] + piedeklis, 6);
        }
    // The CSV file ends at 1000 columns: 9 + 5 * 198 = 999, so 198 departments fit whole.
    const int csvPlatums = std::min(int(visasKolonnas.size()), 1000);
    QStringList csvKolonnas = visasKolonnas.mid(0, csvPlatums);
    // A department's name may hold a semicolon, which in a heading would look like the border
    // between two fields.
    for (QString& k : csvKolonnas)
        k.replace(QLatin1Char(';'), QLatin1Char('_'));
    QVector<QStringList> csv{csvKolonnas};

    gaita.line(QStringLiteral("Gatavoju šķirkli 'KOPĀ' - Ievietoju datus ..."));
    // The sum of the rounded costs over all items and departments, returned for the share column
    // of TopLapa.
    double lielaIzmaksa = 0;
    QStringList csvRinda;
    double daudz = 0, iep = 0, realiz = 0;
    // Writes one text to both outputs, each within its own width; a column beyond a limit is left
    // out there without notice. atvert() has to run first, since it gives csvRinda its cells.
    const auto vertiba = [&](int kolonna, const QString& v) {
        if (kolonna < csvPlatums) csvRinda[kolonna] = v;
        if (kolonna < 9 + 5 * kDarbgramatasNodalas) x.SetValue(visasKolonnas[kolonna], v);
    };
    // an amount: its text into the CSV file, the number itself into the workbook
    const auto summa = [&](int kolonna, double v) {
        if (kolonna < csvPlatums) csvRinda[kolonna] = Nauda(v);
        if (kolonna < 9 + 5 * kDarbgramatasNodalas)
            x.SetSkaitlis(visasKolonnas[kolonna], core::roundMoney(v));
    };
    // Starts a line: the CSV cells get their defaults, empty for the four texts and "0" for the
    // figures, and the item's totals return to zero. A department that did not sell the item
    // therefore shows 0 in the CSV file. Null means there is no record to take the texts from.
    const auto atvert = [&](const KopaIeraksts* r) {
        csvRinda = QStringList();
        for (int i = 0; i < csvPlatums; ++i)
            csvRinda << (i < 4 ? QString() : QStringLiteral("0"));
        daudz = iep = realiz = 0;
        if (!r) return;
        vertiba(0, r->artikuls);
        vertiba(1, r->nosaukums);
        vertiba(2, r->piegadatajs);
        vertiba(3, r->grupa);
    };
    // Ends a line: writes the item's totals, which are known only after its last department, and
    // then sends the line to both outputs.
    const auto aizvert = [&] {
        summa(4, daudz);
        summa(5, iep);
        summa(6, realiz);
        summa(7, realiz - iep);
        // The markup on cost: sales 150 against cost 100 give (150 / 100 - 1) * 100 = 50. When
        // either amount is near zero the cell keeps its default.
        if (NavNulle(iep) && NavNulle(realiz)) summa(8, (realiz / iep - 1) * 100);
        csv << csvRinda;
        x.InsertLineToSheet(QStringLiteral("Kopā"));
    };
    // With no sales at all the line is still opened and then closed after the loop, so both
    // outputs get one line with zero totals.
    atvert(ieraksti.empty() ? nullptr : &ieraksti.front());
    for (size_t i = 0; i < ieraksti.size(); ++i) {
        const KopaIeraksts& r = ieraksti[i];
        // A new goods key ends the item before it. This relies on the query's order, which keeps
        // one item's departments next to each other.
        if (i > 0 && r.prece != ieraksti[i - 1].prece) {
            aizvert();
            atvert(&r);
        }
        const int k = 9 + 5 * nodalasVieta.value(r.nodala);
        summa(k, r.daudzums);
        summa(k + 1, r.iep);
        summa(k + 2, r.realiz);
        summa(k + 3, r.realiz - r.iep);
        if (NavNulle(r.iep) && NavNulle(r.realiz)) summa(k + 4, (r.realiz / r.iep - 1) * 100);
        // The totals add the rounded amounts, so a line's total equals the sum of the figures
        // shown in it: 0.334 in two departments shows 0.33 twice and a total of 0.66, not 0.67.
        daudz += core::roundMoney(r.daudzums);
        iep += core::roundMoney(r.iep);
        realiz += core::roundMoney(r.realiz);
        lielaIzmaksa += core::roundMoney(r.iep);
    }
    // The last item has no following key to end it, so it is closed here.
    aizvert();
    csvCels = Saglabat(QStringLiteral("BrutoPelnaPreceGrupasPiegadat.CSV"), csv);
    return lielaIzmaksa;
}

void TopLapa(db::Query& q, const KlientuFailuPieprasijums& p, TExcelExport& x, double lielaIzmaksa) {
    const QString lapa = QStringLiteral("Top");
    x.NewSheet(lapa);
    x.AddColumn(QStringLiteral("Nr. P.K"), 3);
    for (int i = 0; i < 4; ++i)
        x.AddColumn(kKopaKolonnas[i], 1);
    for (const char* k : {"REALIZĀCIJAS DAUDZUMS", "REALIZĀCIJAS SUMMA IEPIRKUMA BEZ PVN",
                          "REALIZĀCIJAS SUMMA PĀRDOŠANAS BEZ PVN", "BRUTO PEĻŅA", "IEP.SUMMAS %",
                          "KUMULATĪVAIS IEP.SUMMAS %"})
        x.AddColumn(QString::fromUtf8(k), 6);
    AtvertLapu(q, TopVaicajums(p), p);
    int nr = 1;
    double kumulativais = 0, daudz = 0, iep = 0, realiz = 0;
    for (; !q.eof(); q.next()) {
        // The positions of TopVaicajums: quantity, cost and sales stand two places earlier than in
        // KopaVaicajums, as the department's two columns are missing.
        const double d = q.field(6).asDouble(), i = q.field(7).asDouble(), r = q.field(8).asDouble();
        x.SetSkaitlis(QStringLiteral("Nr. P.K"), nr++);
        x.SetValue(QStringLiteral("ARTIKULS"), q.field(1).asString());
        x.SetValue(QStringLiteral("NOSAUKUMS"), q.field(2).asString());
        x.SetValue(QStringLiteral("PIEGĀDĀTĀJS"), q.field(5).asString());
        x.SetValue(QStringLiteral("PREČU_GRUPA"), q.field(3).asString());
        x.SetSkaitlis(QStringLiteral("REALIZĀCIJAS DAUDZUMS"), core::roundMoney(d));
        x.SetSkaitlis(QStringLiteral("REALIZĀCIJAS SUMMA IEPIRKUMA BEZ PVN"), core::roundMoney(i));
        x.SetSkaitlis(QStringLiteral("REALIZĀCIJAS SUMMA PĀRDOŠANAS BEZ PVN"), core::roundMoney(r));
        x.SetSkaitlis(QStringLiteral("BRUTO PEĻŅA"), core::roundMoney(r - i));
        // Without a cost total there is nothing to divide by: the share stays unset and the
        // cumulative column stays at 0. With a total of 200, items costing 50 and 30 get 25 and
        // 15, and the cumulative column shows 25 and then 40.
        if (lielaIzmaksa != 0) {
            const double dala = i / lielaIzmaksa * 100;
            x.SetSkaitlis(QStringLiteral("IEP.SUMMAS %"), core::roundMoney(dala));
            // The unrounded share is added and rounding is left to the moment of writing, so
            // rounding errors do not pile up down the list.
            kumulativais += dala;
        }
        x.SetSkaitlis(QStringLiteral("KUMULATĪVAIS IEP.SUMMAS %"), core::roundMoney(kumulativais));
        x.InsertLineToSheet(lapa);
        // The totals add the rounded values, so the last line agrees with the sum of the column
        // above it.
        daudz += core::roundMoney(d);
        iep += core::roundMoney(i);
        realiz += core::roundMoney(r);
    }
    // The closing line carries no number and no percentages; its label goes into the name column.
    x.SetValue(QStringLiteral("NOSAUKUMS"), QStringLiteral("Kopā"));
    x.SetSkaitlis(QStringLiteral("REALIZĀCIJAS DAUDZUMS"), core::roundMoney(daudz));
    x.SetSkaitlis(QStringLiteral("REALIZĀCIJAS SUMMA IEPIRKUMA BEZ PVN"), core::roundMoney(iep));
    x.SetSkaitlis(QStringLiteral("REALIZĀCIJAS SUMMA PĀRDOŠANAS BEZ PVN"), core::roundMoney(realiz));
    x.SetSkaitlis(QStringLiteral("BRUTO PEĻŅA"), core::roundMoney(realiz - iep));
    x.InsertLineToSheet(lapa);
}

// "Piegadataji", "Grupas" or "Kategorijas". Every row's relative profit per article comes from its own
// values, so two rows with one label keep their own.
void KopsavilkumaLapa(db::Query& q, const KlientuFailuPieprasijums& p, TExcelExport& x, int veids) {
    // The sheet's number is also handed to KopsavilkumaVaicajums, so the two lists have to keep
    // the same order.
    static const char* const lapas[] = {"Piegadataji", "Grupas", "Kategorijas"};
    const QString lapa = QString::fromLatin1(lapas[veids]);
    const QString etikete = veids == 0 ? QStringLiteral("PIEGĀDĀTĀJS") : QStringLiteral("PREČU GRUPA");
    x.NewSheet(lapa);
    x.AddColumn(etikete, 1);
    // The code below addresses the columns by their place in this list, so a new name belongs at
    // its end or the numbers have to be changed with it.
    const QStringList skaitli{QStringLiteral("REALIZĀCIJAS DAUDZUMS"),
                              QStringLiteral("REALIZĀCIJAS SUMMA IEPIRKUMA BEZ PVN"),
                              QStringLiteral("REALIZĀCIJAS SUMMA PĀRDOŠANAS BEZ PVN"),
                              QStringLiteral("BRUTO PEĻŅA"),
                              QStringLiteral("REALIZĀCIJAS SKAITS %"),
                              QStringLiteral("REALIZĀCIJAS SUMMA IEPIRKUMA BEZ PVN %"),
                              QStringLiteral("REALIZĀCIJAS SUMMA PĀRDOŠANAS BEZ PVN %"),
                              QStringLiteral("BRUTO PEĻŅA %"),
                              QStringLiteral("ARTIKULU SKAITS"),
                              QStringLiteral("PEĻŅA NO VIENA ARTIKULA"),
                              QStringLiteral("PEĻŅA NO VIENA ARTIKULA %"),
                              QStringLiteral("VIDĒJĀ BRUTO PEĻŅA NO VIENAS VIENĪBAS"),
                              QStringLiteral("PIECENOJUMS %")};
    for (const QString& k : skaitli)
        x.AddColumn(k, k == skaitli[8] ? 3 : 6);
    AtvertLapu(q, KopsavilkumaVaicajums(p, veids), p);

    // Rows wait here until the totals are known, since each row's percentages are shares of the
    // whole sheet.
    struct Rinda {
        QString etikete;
        double daudz, iep, realiz;
        int artikuli;
    };
    std::vector<Rinda> rindas;
    double daudzK = 0, iepK = 0, realizK = 0;
    int artikuliK = 0;
    for (; !q.eof(); q.next()) {
        rindas.push_back({q.field(0).asString(), q.field(2).asDouble(), q.field(3).asDouble(),
                          q.field(4).asDouble(), q.field(5).asInt()});
        daudzK += core::roundMoney(rindas.back().daudz);
        iepK += core::roundMoney(rindas.back().iep);
        realizK += core::roundMoney(rindas.back().realiz);
        // The count is of distinct goods within a row. The supplier and the group are read from
        // the goods card, so an item falls into one row, and adding the rows counts it once.
        artikuliK += rindas.back().artikuli;
    }
    const double pelnaK = realizK - iepK;
    for (const Rinda& r : rindas) {
        const double pelna = r.realiz - r.iep;
        x.SetValue(etikete, r.etikete);
        x.SetSkaitlis(skaitli[0], core::roundMoney(r.daudz));
        x.SetSkaitlis(skaitli[1], core::roundMoney(r.iep));
        x.SetSkaitlis(skaitli[2], core::roundMoney(r.realiz));
        x.SetSkaitlis(skaitli[3], core::roundMoney(pelna));
        // A share is written only when its total is not zero; otherwise the cell stays unset. A
        // quantity of 25 out of 200 gives 12.5.
        if (daudzK != 0) x.SetSkaitlis(skaitli[4], core::roundMoney(r.daudz / daudzK * 100));
        if (iepK != 0) x.SetSkaitlis(skaitli[5], core::roundMoney(r.iep / iepK * 100));
        if (realizK != 0) x.SetSkaitlis(skaitli[6], core::roundMoney(r.realiz / realizK * 100));
        if (pelnaK != 0) x.SetSkaitlis(skaitli[7], core::roundMoney(pelna / pelnaK * 100));
        x.SetSkaitlis(skaitli[8], r.artikuli);
        // With a profit of 100 on 4 articles the row earns 25 for each. If the sheet has 10
        // articles and a profit of 500, its average is 50 and the next column shows 10 * 25 / 500
        // = 0.5, half the average.
        if (r.artikuli > 0) {
            const double uzArtikulu = core::roundMoney(pelna / r.artikuli);
            x.SetSkaitlis(skaitli[9], core::roundMoney(uzArtikulu));
            // the profit per article against the sheet's (1 is the sheet's average)
            if (pelnaK != 0) x.SetSkaitlis(skaitli[10], core::roundMoney(artikuliK * uzArtikulu / pelnaK));
        }
        // Profit for one unit sold; a row whose quantities cancel out to zero gets none.
        if (r.daudz != 0) x.SetSkaitlis(skaitli[11], core::roundMoney(pelna / r.daudz));
        // The markup on cost, as on the main sheet: cost 100 and sales 150 give 50.
        if (r.iep != 0) x.SetSkaitlis(skaitli[12], core::roundMoney(r.realiz / r.iep * 100 - 100));
        x.InsertLineToSheet(lapa);
    }
    // The closing line has the sums, the article count and the profit per article. The share
    // columns, the profit per unit and the markup stay unset in it.
    x.SetValue(etikete, QStringLiteral("Kopā"));
    x.SetSkaitlis(skaitli[0], core::roundMoney(daudzK));
    x.SetSkaitlis(skaitli[1], core::roundMoney(iepK));
    x.SetSkaitlis(skaitli[2], core::roundMoney(realizK));
    x.SetSkaitlis(skaitli[3], core::roundMoney(pelnaK));
    x.SetSkaitlis(skaitli[8], artikuliK);
    if (artikuliK != 0) x.SetSkaitlis(skaitli[9], core::roundMoney(pelnaK / artikuliK));
    x.InsertLineToSheet(lapa);
}

// ---- departments with balances ----

db::ColumnList DokumentuKolonnas(const QString& nodala, const QString& klients, const QString& agents) {
    // Says which SQL expression stands for each key of the selection. An empty client or agent
    // name leaves that key out, for document tables that are not limited by it.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), nodala);
    if (!klients.isEmpty()) k.add(QStringLiteral("ISKLIENT"), klients);
    if (!agents.isEmpty()) k.add(QStringLiteral("ISAGENTS"), agents);
    return k;
}

// The departments that had documents in the period, each part limited by the selection's departments
// (and on returns and sales by their client and agent).
QString NodaluVaicajums(const KlientuFailuPieprasijums& p) {
    // One kind of document: its table, the column with the department, the column with the date,
    // and whether the client and agent selections apply as well.
    struct Dala {
        const char* tabula;
        const char* nodala;
        const char* datums;
        bool klientiUnAgenti;
    };
    // Transfers stand here twice, as both the sending and the receiving department had a document.
    // NodaluParametri counts on there being six parts, with the two limited by client and agent at
    // places 5 and 6.
    static const Dala dalas[] = {
        {"O_PAVADZ", "ISNODALA", "DAT_SANEM", false}, {"O_PARPAV", "ISNODALANO", "DATUMS", false},
        {"O_PARPAV", "ISNODALAUZ", "DATUMS", false},  {"O_PRATL_PAV", "ISNODALA", "DATUMS", false},
        {"O_ATGPAV", "ISNODALA", "DATUMS", true},     {"O_PAVOUT", "ISNODALA", "DATUMS", true}};
    QStringList teksti;
    int n = 0;
    for (const Dala& d : dalas) {
        const QString t = QString::fromLatin1(d.tabula),
                      nod = t + QLatin1Char('.') + QString::fromLatin1(d.nodala);
        db::Condition atl = p.nodalas;
        if (d.klientiUnAgenti) atl = VeidotAtlasesWhere({p.nodalas, p.klienti, p.agenti});
        const db::ColumnList k =
            DokumentuKolonnas(nod, d.klientiUnAgenti ? t + QStringLiteral(".ISKLIENT") : QString(),
                              d.klientiUnAgenti ? t + QStringLiteral(".ISAGENTS") : QString());
        // The six parts share one statement, so each gets its own parameter prefix, N1_ to N6_;
        // the dates are common to them all. UNION drops the repeats between parts, and the order
        // by name, then key, becomes the order of the workbook's columns.
        teksti << QStringLiteral(
                      "SELECT %1 ISNODALA, N_DEPART.GNOS NODALA FROM %2 JOIN N_DEPART ON N_DEPART.ISN = "
                      "%1 WHERE %2.%3 BETWEEN :DAT_NO AND :DAT_LIDZ")
                          .arg(nod, t, QString::fromLatin1(d.datums)) +
                      UnAtlase(atl, k, QStringLiteral("N%1_").arg(++n));
    }
    return QStringLiteral("SELECT DISTINCT ISNODALA, NODALA FROM (") +
           teksti.join(QStringLiteral(" UNION ")) + QStringLiteral(") ORDER BY NODALA, ISNODALA");
}

void NodaluParametri(db::Query& q, const KlientuFailuPieprasijums& p) {
    // Mirrors the list in NodaluVaicajums: parts 5 and 6 bind departments, clients and agents, the
    // first four the departments alone. A part added or moved there needs the same change here.
    for (int n = 1; n <= 6; ++n)
        (n >= 5 ? VeidotAtlasesWhere({p.nodalas, p.klienti, p.agenti}) : p.nodalas)
            .bind(q, QStringLiteral("N%1_").arg(n));
}

db::ColumnList AtlikumuKolonnas() {
    // One map for both balance conditions: department and goods keys point to the stock rows, the
    // groups to the goods card.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_TEKATLIK.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_TEKATLIK.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

// The selection of the balances in its two places: the department and goods keys on the stock rows, the
// goods' groups on the goods card, which is read once per goods item instead of once per stock row.
db::Condition AtlikumuRinduAtlase(const KlientuFailuPieprasijums& p) {
    // Groups must not be added here: AtlikumuVaicajums reads the stock rows without joining
    // N_KLPREC, so a condition on the card's columns would have no table to refer to.
    return VeidotAtlasesWhere({p.nodalas, p.preces});
}
db::Condition AtlikumuPrecuAtlase(const KlientuFailuPieprasijums& p) {
    return VeidotAtlasesWhere({p.grupas, p.papild1, p.papild2, p.papild3});
}

// The current balance of every goods item in every known department, by keys.
QString AtlikumuVaicajums(const KlientuFailuPieprasijums& p) {
    // The join with N_DEPART leaves out stock in departments that no longer exist. The list of
    // goods has no such join, so it can name an item for which this query gives no row.
    return QStringLiteral("SELECT O_TEKATLIK.ISPRECE, O_TEKATLIK.ISNODALA, SUM(O_TEKATLIK.ATLIKUMS) ATLIKUMS "
                          "FROM O_TEKATLIK JOIN N_DEPART ON O_TEKATLIK.ISNODALA = N_DEPART.ISN WHERE 1=1") +
           UnAtlase(AtlikumuRinduAtlase(p), AtlikumuKolonnas(), QStringLiteral("ATL")) +
           QStringLiteral(" GROUP BY O_TEKATLIK.ISPRECE, O_TEKATLIK.ISNODALA");
}

// The goods items with stock rows, each named once, in the workbook's order of lines.
QString AtlikumuPrecuVaicajums(const KlientuFailuPieprasijums& p) {
    // Two conditions under two prefixes: ATL inside the subquery on the stock rows, ATP outside on
    // the goods card. Both have to be bound before opening.
    return QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.PARDCENA1, N_KLPREC.NODOKLIS, "
                          "N_KLPREC.GNOS PRECE FROM (SELECT O_TEKATLIK.ISPRECE FROM O_TEKATLIK WHERE 1=1") +
           UnAtlase(AtlikumuRinduAtlase(p), AtlikumuKolonnas(), QStringLiteral("ATL")) +
           QStringLiteral(
               " GROUP BY O_TEKATLIK.ISPRECE) S JOIN N_KLPREC ON N_KLPREC.ISN = S.ISPRECE WHERE 1=1") +
           UnAtlase(AtlikumuPrecuAtlase(p), AtlikumuKolonnas(), QStringLiteral("ATP")) +
           QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.PARDCENA1, N_KLPREC.NODOKLIS, N_KLPREC.ISN");
}

// The period's sales of every goods item in every department at once (the client group through the
// waybill's client); the run looks each balance row's figures up instead of asking per row.
db::Condition NodaluRealizAtlase(const KlientuFailuPieprasijums& p) {
    // Departments and goods are not limited here. Sales are looked up by the keys of balance rows,
    // which are limited already, so sales outside the selection are simply not asked for.
    return VeidotAtlasesWhere({p.klienti, p.klGrupas, p.agenti});
}

// The period's sales lines the departments' sales are summed from.
QString NodaluRealizRindas(const KlientuFailuPieprasijums& p) {
    // Begins at FROM, so the same lines can be summed for the file and counted for the note on
    // missing cost prices. The client table is joined only when client groups are chosen, as
    // nothing else refers to it.
    db::ColumnList k;
    k.add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"));
    return QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT") +
           (p.klGrupas.isEmpty() ? QString()
                                 : QStringLiteral(" JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN")) +
           QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           UnAtlase(NodaluRealizAtlase(p), k, QStringLiteral("ATL"));
}

QString NodaluRealizVaicajums(const KlientuFailuPieprasijums& p) {
    // The two keys come first, then quantity, cost and sales in the order of the fields of
    // Realizacija.
    return QStringLiteral("SELECT O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
                          "SUM(O_PRCOUT.IEP_CENA*O_PRCOUT.DAUDZUMS) IEP_SUMMA, "
                          "SUM(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100)*O_PRCOUT.DAUDZUMS) "
                          "PARD_SUMMA") +
           NodaluRealizRindas(p) + QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA");
}

// The sales of one item in one department. The zeros matter: looking up a pair without sales gives
// a value that adds nothing to the totals.
struct Realizacija {
    double daudzums = 0, iep = 0, pard = 0;
};

// The last purchase price of a goods item in a department up to a day, as PedejaIepirkumaCena gives it:
// the newest receipt's CENA*(1+ATLAIDE/100), or the CENA of a transfer into the department dated after
// that receipt (of one day the newest document, then line). The newest inflow is found in the stock
// ledger through its goods, department and date index, so an item reads its own few rows however long
// the history; the statement is made once for the run.
class PedejasCenas {
public:
    // The bound is midnight after the given day and is compared with "less than", so movements at
    // any hour of that day count. Kind 1 finds its price in O_PRECE and kind 4 in O_PARPRC; the
    // left joins leave the other one null. For one date and time, a receipt is put before a
    // transfer.
    PedejasCenas(db::Connection& c, const QDate& datums)
        : m_q(c, QStringLiteral(
                     "SELECT FIRST 1 K.VEIDS, S.CENA * (1 + COALESCE(S.ATLAIDE, 0) / 100), P.CENA FROM "
                     "O_KUSTIBAS K LEFT JOIN O_PRECE S ON K.VEIDS = 1 AND S.ISN = K.ISRINDA LEFT JOIN "
                     "O_PARPRC P ON K.VEIDS = 4 AND P.ISN = K.ISRINDA WHERE K.ISPRECE = :PRECE AND "
                     "K.ISNODALA = :NODALA AND K.VEIDS IN (1, 4) AND K.DATUMS < :DATUMS ORDER BY K.DATUMS "
                     "DESC, K.VEIDS, K.ISDOK DESC, K.ISRINDA DESC")),
          m_lidz(datums.addDays(1), QTime(0, 0)) {}
    double cena(qint64 prece, qint64 nodala) {
        // Only the parameters change between calls; the query is closed again before returning so
        // that the next call can open it. An item that never came into the department gives 0,
        // which the caller takes as "look further".
        m_q.setParam(u"PRECE", prece);
        m_q.setParam(u"NODALA", nodala);
        m_q.setParam(u"DATUMS", m_lidz);
        m_q.open();
        double c = 0;
        // The kind tells which of the two price columns is filled: the receipt's with its
        // percentage applied, or the transfer's.
        if (!m_q.eof()) c = m_q.field(0).asInt() == 1 ? m_q.field(1).asDouble() : m_q.field(2).asDouble();
        m_q.close();
        return c;
    }

private:
    db::Query m_q;
    QDateTime m_lidz;
};

} // namespace

QStringList BrutoDarbgramatuVaicajumi(const KlientuFailuPieprasijums& p) {
    // The texts come from the same functions the two workbooks use, so they are the statements
    // actually run, with their parameters still unbound. Nothing is executed here.
    return {KopaVaicajums(p),
            TopVaicajums(p),
            KopsavilkumaVaicajums(p, 0),
            KopsavilkumaVaicajums(p, 1),
            KopsavilkumaVaicajums(p, 2),
            NodaluVaicajums(p),
            NodaluRealizVaicajums(p),
            AtlikumuVaicajums(p),
            AtlikumuPrecuVaicajums(p)};
}

KlientuFailuRezultats BrutPelnaVirselXLS(db::Connection& c, const KlientuFailuPieprasijums& p,
                                         ui::IProgress& gaita) {
    KlientuFailuRezultats rez;
    // The check on rights comes before any reading: when it gives a refusal, the result carries
    // that text and no files.
    rez.atteikums = BrutoTiesibuAtteikums(BrutoFails::PrecesGrupas, p.neraditIepCenu, p.izmaksuPamats);
    if (!rez.atteikums.isEmpty()) return rez;
    TExcelExport x(QStringLiteral("BrutoPelnaPreceGrupasPiegadat.XLSX"));
    x.TuksasLapas = true;
    QString csvCels;
    // Has to run first, as it gives both the CSV file's path and the cost total for the next
    // sheet.
    const double lielaIzmaksa = KopaLapa(c, p, x, csvCels, gaita);
    x.LapaPabeigta(); // the widest sheet goes into the workbook while the other sheets are read
    // Shared by the four sheets that follow; AtvertLapu closes it before each new statement.
    db::Query q(c);
    gaita.line(QStringLiteral("Gatavoju šķirkli 'TOP'"));
    TopLapa(q, p, x, lielaIzmaksa);
    static const char* const teksti[] = {"Gatavoju šķirkli 'Piegādātāji'", "Gatavoju šķirkli 'Grupas'",
                                         "Gatavoju šķirkli 'Kategorijas'"};
    for (int v = 0; v < 3; ++v) {
        gaita.line(QString::fromUtf8(teksti[v]));
        KopsavilkumaLapa(q, p, x, v);
    }
    // The CSV file is complete by now, so it is reported even when the workbook cannot be closed;
    // in that case the result has no message.
    rez.faili << csvCels;
    if (!x.Close()) return rez;
    rez.faili << x.FailaNosaukums();
    gaita.line(QStringLiteral("Atskaite sagatavota failā BrutoPelnaPreceGrupasPiegadat.XLSX"));
    rez.zinojums = TranslateLine(
        QStringLiteral("AtskZovade"), QStringLiteral("BrutPelnaVirselXLS1"),
        QStringLiteral(
            "Fails BrutoPelnaPreceGrupasPiegadat.XLSX un BrutoPelnaPreceGrupasPiegadat.CSV izveidots !!!"));
    // only the purchase price basis reads the lines' cost price
    if (p.izmaksuPamats == 0)
        rez.zinojums += BezPasizmaksasZina(
            c,
            QStringLiteral("SELECT COUNT(*)") + kPamats +
                QStringLiteral(" JOIN N_DEPART ON O_PAVOUT.ISNODALA = N_DEPART.ISN") + kPiegadatajs +
                QStringLiteral(" WHERE 1=1") + PeriodsUnAtlase(p) + kBezPasizmaksas,
            BrutoAtlase(p), p);
    return rez;
}

KlientuFailuRezultats BrutPelnaKestrovaXLSX(db::Connection& c, const KlientuFailuPieprasijums& p,
                                            ui::IProgress& gaita) {
    KlientuFailuRezultats rez;
    rez.atteikums = BrutoTiesibuAtteikums(BrutoFails::NodalasAtlikumi, p.neraditIepCenu, p.izmaksuPamats);
    if (!rez.atteikums.isEmpty()) return rez;

    // Opened by hand rather than through AtvertLapu, because this statement's parameters have the
    // prefixes N1_ to N6_, not ATL.
    db::Query q(c, NodaluVaicajums(p));
    NodaluParametri(q, p);
    klientufaili::Periods(q, p);
    q.open();
    std::vector<std::pair<qint64, QString>> nodalas;
    for (; !q.eof(); q.next())
        nodalas.emplace_back(q.field(0).asInt64(), q.field(1).asString());
    // a name two departments share gets their keys into their columns' names
    QHash<QString, int> vardi;
    for (const auto& n : nodalas)
        vardi[TExcelExport::CleanName(n.second).toUpper()] += 1;
    // The columns are added and later filled under a name built from this text, so both places
    // take it from here.
    QHash<qint64, QString> kolonnuVards;
    for (const auto& [isn, vards] : nodalas)
        kolonnuVards.insert(isn, vardi.value(TExcelExport::CleanName(vards).toUpper()) > 1
                                     ? vards + QLatin1Char(' ') + QString::number(isn)
                                     : vards);

    TExcelExport x(QStringLiteral("BrutoPelnaNodalasAtlikumi.XLSX"));
    x.AddColumn(QStringLiteral("ARTIKULS"), 1);
    x.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    x.AddColumn(QStringLiteral("IEP_CENA_BEZ_PVN"), 6);
    x.AddColumn(QStringLiteral("PARD_CENA_BEZ_PVN"), 1);
    // Two columns for each department that had documents in the period: its balance and its sales.
    for (const auto& n : nodalas) {
        x.AddColumn(QStringLiteral("ATLIK.") + kolonnuVards.value(n.first), 6);
        x.AddColumn(QStringLiteral("REALIZ.") + kolonnuVards.value(n.first), 6);
    }
    for (const char* k : {"ATLIK.KOPĀ", "REALIZ.KOPĀ", "BRUTO_PEĻŅA", "PEĻŅA_PAR_VIENĪBU"})
        x.AddColumn(QString::fromUtf8(k), 6);

    // Keyed by goods and department together, the same pair that a balance row carries.
    QHash<QPair<qint64, qint64>, Realizacija> realizacija;
    q.close();
    q.setSql(NodaluRealizVaicajums(p));
    NodaluRealizAtlase(p).bind(q, QStringLiteral("ATL"));
    klientufaili::Periods(q, p);
    q.open();
    for (; !q.eof(); q.next())
        realizacija.insert({q.field(0).asInt64(), q.field(1).asInt64()},
                           {q.field(2).asDouble(), q.field(3).asDouble(), q.field(4).asDouble()});

    // the balances by keys, then the goods named once each in the lines' order; an item's rows by
    // department key, so the last department with sales gives its prices
    QHash<qint64, std::vector<std::pair<qint64, double>>> atlikumuRindas;
    q.close();
    q.setSql(AtlikumuVaicajums(p));
    AtlikumuRinduAtlase(p).bind(q, QStringLiteral("ATL"));
    for (q.open(); !q.eof(); q.next())
        atlikumuRindas[q.field(0).asInt64()].emplace_back(q.field(1).asInt64(), q.field(2).asDouble());
    struct Prece {
        qint64 isn;
        QString artikuls, nosaukums;
        double pardCena1, nodoklis;
    };
    std::vector<Prece> preces;
    int n = 0;
    q.close();
    q.setSql(AtlikumuPrecuVaicajums(p));
    AtlikumuRinduAtlase(p).bind(q, QStringLiteral("ATL"));
    AtlikumuPrecuAtlase(p).bind(q, QStringLiteral("ATP"));
    for (q.open(); !q.eof(); q.next()) {
        const auto r = atlikumuRindas.find(q.field(0).asInt64());
        if (r == atlikumuRindas.end()) continue; // its stock only in departments no longer known
        // Pairs sort by their first part, the department key. This gives the fixed order that
        // decides whose prices remain in the line.
        std::sort(r->begin(), r->end());
        // Counts balance rows, not goods, as the progress text below does.
        n += int(r->size());
        preces.push_back({r.key(), q.field(1).asString(), q.field(4).asString(), q.field(2).asDouble(),
                          q.field(3).asDouble()});
    }
    q.close();

    // What follows belongs to the item being written. pabeigt() captures it by reference, so it
    // has to run before these are set for the next item.
    Realizacija kopa;
    double atlikumi = 0;
    qint64 prece = 0;
    double pardCena1 = 0, nodoklis = 0;
    std::optional<PedejasCenas> pedejasCenas; // made at the first item without sales
    // Ends an item's line: totals, profit and, depending on sales, either the profit per unit or
    // prices found elsewhere.
    const auto pabeigt = [&] {
        x.SetSkaitlis(QStringLiteral("ATLIK.KOPĀ"), atlikumi);
        x.SetSkaitlis(QStringLiteral("REALIZ.KOPĀ"), kopa.pard);
        const double pelna = kopa.pard - kopa.iep;
        x.SetSkaitlis(QStringLiteral("BRUTO_PEĻŅA"), pelna);
        // With something sold, the prices were already set from the sales in the loop below.
        // Otherwise the last purchase price is looked for. The key is 0 only when there were no
        // goods at all, and then nothing is looked up.
        if (kopa.daudzums > 0) {
            x.SetSkaitlis(QStringLiteral("PEĻŅA_PAR_VIENĪBU"), pelna / kopa.daudzums);
        } else if (prece != 0) {
            // The prices are those known today, not at the period's end. The statement is made
            // once and kept for later items.
            if (!pedejasCenas) pedejasCenas.emplace(c, core::today());
            // Goes through the departments in the columns' order until one has a purchase price;
            // if none has, the cell keeps 0. The sale price comes from the goods card with its tax
            // taken out: 12.10 at 21 percent gives 10.00.
            for (const auto& nod : nodalas) {
                const double cena = pedejasCenas->cena(prece, nod.first);
                x.SetSkaitlis(QStringLiteral("IEP_CENA_BEZ_PVN"), cena);
                x.SetValue(QStringLiteral("PARD_CENA_BEZ_PVN"),
                           naudasTeksts(pardCena1 / (1 + nodoklis / 100)));
                if (cena != 0) break;
            }
        }
        x.InsertLine();
    };
    int i = 0;
    for (const Prece& pr : preces) {
        // Counts balance rows done so far. Each item listed has at least one, so this is false for
        // the first item alone, when there is no line to end.
        if (i > 0) {
            pabeigt();
            kopa = {};
            atlikumi = 0;
        }
        prece = pr.isn;
        pardCena1 = pr.pardCena1;
        nodoklis = pr.nodoklis;
        for (const auto& [nodala, atlikums] : atlikumuRindas.value(pr.isn)) {
            ++i;
            gaita.tick();
            // Shows every tenth row and the last ten: with 25 rows, that is 10 and then 16 to 25.
            if (i % 10 == 0 || i > n - 10) gaita.line(QStringLiteral("%1 no %2").arg(i).arg(n), true);
            x.SetValue(QStringLiteral("ARTIKULS"), pr.artikuls);
            x.SetValue(QStringLiteral("NOSAUKUMS"), pr.nosaukums);
            const Realizacija r = realizacija.value({pr.isn, nodala});
            // Average prices for one unit: a cost of 30 for 4 units gives 7.5. A later department
            // with sales overwrites them, so the line ends with those of the highest department
            // key that sold the item.
            if (r.daudzums > 0) {
                x.SetSkaitlis(QStringLiteral("IEP_CENA_BEZ_PVN"), r.iep / r.daudzums);
                x.SetValue(QStringLiteral("PARD_CENA_BEZ_PVN"), naudasTeksts(r.pard / r.daudzums));
            }
            // A department may hold stock without having had a document in the period. It has no
            // columns then, but its figures still go into the totals below.
            if (kolonnuVards.contains(nodala)) {
                x.SetSkaitlis(QStringLiteral("ATLIK.") + kolonnuVards.value(nodala), atlikums);
                x.SetSkaitlis(QStringLiteral("REALIZ.") + kolonnuVards.value(nodala), r.pard);
            }
            kopa.daudzums += r.daudzums;
            kopa.iep += r.iep;
            kopa.pard += r.pard;
            atlikumi += atlikums;
        }
    }
    // Ends the last item. With no goods it writes a single line of zero totals.
    pabeigt();
    // When the workbook cannot be closed the result names no file and has no message.
    if (!x.Close()) return rez;
    rez.faili << x.FailaNosaukums();
    gaita.line(QStringLiteral("Atskaite sagatavota failā BrutoPelnaNodalasAtlikumi.XLSX"));
    rez.zinojums = TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("BrutPelnaKestrovaXLSX1"),
                                 QStringLiteral("Fails BrutoPelnaNodalasAtlikumi.XLSX izveidots !!!"));
    // Counted whatever cost basis was asked for, because this workbook takes its costs from the
    // sales lines' own purchase price. The statement shares its lines and its condition with the
    // sales query above.
    rez.zinojums +=
        BezPasizmaksasZina(c, QStringLiteral("SELECT COUNT(*)") + NodaluRealizRindas(p) + kBezPasizmaksas,
                           NodaluRealizAtlase(p), p);
    return rez;
}
