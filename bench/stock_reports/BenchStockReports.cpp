// The stock reports over 5,000 goods in 5 departments, each stocked by a receipt and a sale per
// department and placed at a 3D place: the inventory act at a date for one department and for
// several, balances by department at a date, current balances with purchase prices and the 3D
// balances, each prepared beside the bare SQL reading the same rows, in one run (best and median of
// three rounds taken in turn).
// bench_stock_reports [database [name part]]: a missing database is built and filled first; an existing one
// is reused.
#include "../reportdata/ReportData.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/stock/PrAtlikumiPaNodalamForm.h"
#include "reports/stock/PrInvAkts3DForm.h"
#include "reports/stock/PrInvAktsForm.h"
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "sesija/Vaicajumi.h"

#include <QTemporaryDir>
#include <cstdio>

namespace {

// The department numbers run from 101 up to 100 + bsNodalas, but the bare SQL below writes BETWEEN
// 101 AND 105 out, so a change of bsNodalas must be carried into those texts too. A database that
// is already filled keeps its old sizes and has to be built again after a change here.
constexpr int bsPreces = 5000, bsNodalas = 5;

// The order of the statements matters: client 401, place 150 and the goods must exist before the
// department blocks, whose documents and lines refer to them.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT, PIRCEJS) VALUES (401, 'Alfa', 'T', 'T')"));
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_DEPART (ISN, GNOS, FLAG_3D, RINDA) VALUES (150, 'Vieta', 'T', '1')"));
    // The database gives the goods their ISN, which is why the stock lines below select ISN from
    // N_KLPREC instead of counting. Names and articles differ per goods item, so grouping by them
    // later joins no two goods.
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                          "N_KLPREC (GNOS, ARTIKULS, NODOKLIS, ISPRGRUPA, PARDCENA1) VALUES ('Prece ' || "
                          ":I, 'A' || :I, 21, 1, 2.42); I = I + 1; END END")
               .arg(bsPreces));
    // One pass makes a department with one receipt of 1 April and one sale of 2 April, each with a
    // line per goods item. 100 received less 7 sold leaves 93 per goods item and department, so
    // 465 over the five departments; the printed balances can be worked out by hand from this.
    for (int n = 0; n < bsNodalas; ++n)
        izpildit(
            c, QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE S INTEGER; BEGIN INSERT INTO N_DEPART (ISN, "
                   "GNOS) VALUES (%1, 'Nodala %1'); INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, "
                   "NELEGALIZ) VALUES (401, %1, '01.04.2024', 'F') RETURNING ISN INTO :H; INSERT INTO "
                   "O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, IS3DVIETA) SELECT :H, "
                   "ISN, 100, 1, 0, 21, 150 FROM N_KLPREC; INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, "
                   "DATUMS, NELEGALIZ) VALUES (401, %1, '02.04.2024', 'F') RETURNING ISN INTO :S; INSERT "
                   "INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IS3DVIETA) SELECT :S, ISN, 7, 2, 150 "
                   "FROM N_KLPREC; END")
                   .arg(101 + n));
}

// Builds an IN list that starts at 101: nodalas(1) holds 101 and nodalas(5) holds 101 to 105, the
// same numbers piepildit gives the departments.
db::Condition nodalas(int skaits) {
    std::vector<db::Value> k;
    for (int n = 0; n < skaits; ++n)
        k.emplace_back(qint64(101 + n));
    return db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, k);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("stock_reports.fdb"), piepildit);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        {
            // Current balances are computed and committed ahead of the rounds, because the report
            // with purchase prices is compared with a statement over O_TEKATLIK, a table piepildit
            // does not insert into itself. Done here, the work stays out of the measured times.
            db::SaveScope atlikumi(c);
            PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
            atlikumi.commit();
        }
        // The directory lasts until the end of this lambda and is removed with the object, so the
        // reports must be prepared within it.
        QTemporaryDir izvade;
        DokumentuIzvade::AtskaisuKatalogs = izvade.path();
        // The date lies after both the receipt and the sale, so each balance counts them both. The
        // bare statements carry it as text ('30.04.2024', and '01.05.2024' as an exclusive bound),
        // which must be changed together with it.
        const QDate datums(2024, 4, 30);
        constexpr int reizes = 3;
        BenchAtlase(argc, argv);
        using atskaisuDati::Skaitlis;
        // one line: each side once, untimed, its figures checked equal to the bare's, then the rounds
        const auto merit = [&](const char* nosaukums, const std::function<rep::Document()>& forma,
                               const std::function<std::vector<double>()>& bare,
                               const atskaisuDati::DrukasSkaitli& skaitli) {
            atskaisuDati::parbauditaRinda("bench_stock_reports", nosaukums, reizes, forma, bare, skaitli);
        };
        // a statement's rows read whole: how many, and the sums of the columns `kolonnas` names (a pair
        // of column numbers is the sum of their product)
        const auto lasit = [&](const QString& sql, const std::vector<std::pair<int, int>>& kolonnas) {
            // Slot 0 is the row count and pair k goes to slot k + 1, so the order of the pairs
            // given here decides what b[1], b[2] and b[3] mean in the checks.
            std::vector<double> r(kolonnas.size() + 1, 0.0);
            db::Query q(c, sql);
            for (q.open(); !q.eof(); q.next()) {
                r[0] += 1;
                for (size_t k = 0; k < kolonnas.size(); ++k) {
                    const auto [x, y] = kolonnas[k];
                    // A negative second number means the column is summed alone. With {{4, -1},
                    // {4, 5}}, a row of quantity 93 and price 2.42 adds 93 to r[1] and 225.06 to
                    // r[2].
                    r[k + 1] += q.field(x).asDouble() * (y < 0 ? 1.0 : q.field(y).asDouble());
                }
            }
            return r;
        };
        const auto drukatais = [](const rep::Document& d, const char* e) {
            // A figure missing from the document becomes -1, which cannot match the bare side,
            // since the fill makes those sums positive.
            return atskaisuDati::izdrukataisSkaitlis(d, QString::fromLatin1(e)).value_or(-1);
        };
        // the act: its lines, the balances' total and the value at the prices it prints (two decimals)
        const auto aktaSkaitli = [&](const rep::Document& d, const std::vector<double>& b) {
            // b must come from lasit with the quantity pair first and the quantity by price pair
            // second, as both acts pass them.
            return std::vector<Skaitlis>{
                {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                {QStringLiteral("balance"), drukatais(d, "QRExpr3"), b[1]},
                {QStringLiteral("value"), drukatais(d, "QRExpr1"), b[2]}};
        };
        // %1 takes the source of the balances and %2 an optional WHERE, so both acts share one
        // text. The price is rounded inside the statement, before lasit multiplies it by the
        // quantity; rounding the finished total would give another sum for prices with more
        // decimals.
        const QString aktaRindas = QStringLiteral(
            "SELECT ATL.ISPRECE, K.GNOS, K.ARTIKULS, K.MERVIENIBA, SUM(ATL.DAUDZUMS), ROUND(K.PARDCENA1, 2) "
            "FROM "
            "%1 ATL JOIN N_KLPREC K ON K.ISN = ATL.ISPRECE %2 GROUP BY 1, 2, 3, 4, 6 ORDER BY 2");

        TPrInvAkts* akts = new TPrInvAkts(c);
        akts->UzstaditPeriodu({}, datums);
        akts->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(1));
        akts->UzstaditOpciju(QStringLiteral("NodaluIsn"), QVariantList{101});
        // Preparing happens inside the call, so the one-department settings must be in place
        // before it and may be changed only after it returns.
        merit(
            "inventory act, one department", [&] { return akts->QuickRep1.prepare(); },
            [&] {
                // The department is an argument of ATLSARNODALA here, so the WHERE part stays
                // empty.
                return lasit(aktaRindas.arg(QStringLiteral("ATLSARNODALA(101, '30.04.2024')"), QString()),
                             {{4, -1}, {4, 5}});
            },
            aktaSkaitli);
        // The same form is now set for five departments. The condition and the NodaluIsn list name
        // the departments separately and must hold the same numbers, here 101 to 105.
        akts->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(bsNodalas));
        QVariantList visas;
        for (int n = 0; n < bsNodalas; ++n)
            visas << 101 + n;
        akts->UzstaditOpciju(QStringLiteral("NodaluIsn"), visas);
        merit(
            "inventory act, five departments", [&] { return akts->QuickRep1.prepare(); },
            [&] {
                // ATLIKUMUSARAKSTS returns rows that carry their department, so the choice is made
                // in the WHERE; grouping by goods then joins the five rows of 93 into one of 465.
                return lasit(aktaRindas.arg(QStringLiteral("ATLIKUMUSARAKSTS('30.04.2024', 0)"),
                                            QStringLiteral("WHERE ATL.ISNODALA BETWEEN 101 AND 105")),
                             {{4, -1}, {4, 5}});
            },
            aktaSkaitli);

        TPrAtlikumiPaNodalam* pn = new TPrAtlikumiPaNodalam(c);
        pn->UzstaditPeriodu({}, datums);
        pn->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(bsNodalas));
        merit(
            "balances by department at a date", [&] { return pn->QuickRep1.prepare(); },
            [&] {
                // a goods item's line is its group: the rows per goods item, every department's balance
                std::vector<double> r{0, 0};
                // Holds the goods item of the previous row. Counting changes works because the
                // order by article and name keeps the rows of one goods item together: five
                // department rows add 1 to r[0] and 5 × 93 = 465 to r[1].
                int pedeja = 0;
                db::Query q(c, QStringLiteral(
                                   "SELECT ATL.ISPRECE, K.GNOS, K.ARTIKULS, ATL.ISNODALA, SUM(ATL.DAUDZUMS) "
                                   "FROM ATLIKUMUSARAKSTS('30.04.2024', 0) ATL JOIN N_KLPREC K ON K.ISN = "
                                   "ATL.ISPRECE WHERE ATL.ISNODALA BETWEEN 101 AND 105 GROUP BY 1, 2, 3, 4 "
                                   "ORDER BY 3, 2, 4"));
                for (q.open(); !q.eof(); q.next()) {
                    if (q.field(0).asInt() != pedeja) r[0] += 1;
                    pedeja = q.field(0).asInt();
                    r[1] += q.field(4).asDouble();
                }
                return r;
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                // The report has a total per department, QRExpr1 to QRExpr5, while the bare side
                // has one sum over them all, so the five are added before comparing.
                double kopa = 0;
                for (int i = 1; i <= bsNodalas; ++i)
                    kopa += atskaisuDati::izdrukatoKopsumma(d, QStringLiteral("QRExpr%1").arg(i)).second;
                return std::vector<Skaitlis>{
                    {QStringLiteral("goods lines"),
                     double(atskaisuDati::izdrukatoSkaits(d, QStringLiteral("PRECE"))), b[0], 0},
                    {QStringLiteral("balances of the five departments"), kopa, b[1], 3}};
            });

        TPrInvAktsIepPard* ip = new TPrInvAktsIepPard(c);
        ip->UzstaditPeriodu({}, datums);
        ip->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 9);
        ip->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(bsNodalas));
        merit(
            "current balances, purchase and sale prices", [&] { return ip->QuickRep1.prepare(); },
            [&] {
                // the last receipt's price with its discount before the day after the date, and the sale
                // price without VAT
                return lasit(
                    QStringLiteral(
                        "SELECT T.ISPRECE, K.GNOS, K.ARTIKULS, SUM(T.ATLIKUMS), K.PARDCENA1 / (1 + "
                        "K.NODOKLIS / 100), (SELECT FIRST 1 L.CENA * (1 + L.ATLAIDE / 100) FROM "
                        "O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE = T.ISPRECE "
                        "AND H.DAT_SANEM < '01.05.2024' ORDER BY H.DAT_SANEM DESC) FROM O_TEKATLIK T "
                        "JOIN N_KLPREC K ON K.ISN = T.ISPRECE WHERE T.ISNODALA BETWEEN 101 AND 105 "
                        "GROUP BY 1, 2, 3, 5 ORDER BY 2"),
                    {{3, -1}, {3, 5}, {3, 4}});
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                // The pairs above are {3, 5} and then {3, 4}, so b[2] is quantity by purchase
                // price and b[3] quantity by sale price, the reverse of the column order in the
                // statement.
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("balance"), drukatais(d, "QRExpr3"), b[1]},
                    {QStringLiteral("purchase value"), drukatais(d, "QRExpr1"), b[2]},
                    {QStringLiteral("sale value"), drukatais(d, "QRExpr2"), b[3]}};
            });

        TPrInvAkts3D* d3 = new TPrInvAkts3D(c);
        // No department condition is set here, and the bare statement has none either. Every line
        // of the fill lies at place 150, so a goods item gives one row that joins its five
        // departments.
        d3->UzstaditPeriodu({}, datums);
        merit(
            "balances by 3D places", [&] { return d3->QuickRep1.prepare(); },
            [&] {
                return lasit(
                    QStringLiteral("SELECT K.ARTIKULS, K.GNOS, V.GNOS, SUM(ATL.DAUDZUMS) FROM "
                                   "ATLIKSAR3D('30.04.2024') ATL JOIN N_KLPREC K ON K.ISN = ATL.ISPRECE JOIN "
                                   "N_DEPART V ON V.ISN = ATL.IS3DVIETA GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
                    {{3, -1}});
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                // The balance is read from QRExpr1 in this report, while the acts above have it in
                // QRExpr3.
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("balance"), drukatais(d, "QRExpr1"), b[1]}};
            });
        // The catalogue path is static and would outlive izvade, so it is emptied before the
        // directory goes.
        DokumentuIzvade::AtskaisuKatalogs.clear();
    });
}
