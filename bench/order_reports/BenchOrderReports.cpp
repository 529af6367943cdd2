// Four order reports over a month of 200,000 order lines and 2,000,000 sales lines: the price-deviation
// report of one department, the list with goods groups of one department and client, the orders made by
// goods of one supplier over all departments and the supplier-order suggestion of one supplier's goods
// (each line with its month's sales over all departments), each prepared beside a bare reading the same
// rows and working out the same figures (the deviations against the defined price, the quantities, the
// month's sales), the printed lines and totals checked equal before timing; rounds in turn, medians.
// bench_order_reports [database]: the data set is built when missing (ZOVADE_ORDER_REPORTS_SCALE shrinks
// the documents), and reused.
#include "../BenchDataModule.h"
#include "../reportdata/ReportData.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"
#include "documents/pasutijumi/druka/PrPasRavendoForm.h"
#include "documents/pasutijumi/druka/PrPasutNobideNoDefCenamForm.h"
#include "documents/pasutijumi/druka/PrPasutPiegadForm.h"
#include "platform/db/MemTable.h"
#include "platform/db/Sql.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int nodalas = 10, pirmaNodala = 100, klienti = 1000, pirmaisKlients = 1000, grupas = 50,
              pirmaGrupa = 1000, piegadataji = 200, preces = 20000, pirmaPrece = 100000;
// a month: 10,000 orders and 100,000 sales waybills of 20 lines each at scale 1
constexpr int pasutijumi = 10000, pavadzimes = 100000;

// One line of figures, checked and timed over about a second of rounds.
void merit(const char* nosaukums, const std::function<rep::Document()>& forma,
           const std::function<std::vector<double>()>& sql, const atskaisuDati::DrukasSkaitli& skaitli) {
    atskaisuDati::parbauditaRinda("bench_order_reports", nosaukums, 0, forma, sql, skaitli);
}

// A statement's rows read whole, every value taken: how many, and the sums of the columns `kolonnas`.
std::vector<double> lasitSummas(db::Connection& c, const QString& sql, const std::vector<int>& kolonnas) {
    std::vector<double> r(kolonnas.size() + 1, 0.0);
    db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next()) {
        for (int i = 0; i < q.fieldCount(); ++i)
            (void)q.field(i).value();
        r[0] += 1;
        for (size_t k = 0; k < kolonnas.size(); ++k)
            r[k + 1] += q.field(kolonnas[k]).asDouble();
    }
    return r;
}

double merogs() {
    return qEnvironmentVariableIsSet("ZOVADE_ORDER_REPORTS_SCALE")
               ? qEnvironmentVariable("ZOVADE_ORDER_REPORTS_SCALE").toDouble()
               : 1.0;
}

// `galvas` headers of 20 lines each, 5,000 headers a statement; I the header's number, J the line's.
void dokumenti(db::Connection& c, int galvas, const QString& galva, const QString& rinda) {
    for (int no = 0; no < galvas; no += 5000)
        izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; DECLARE H "
                                   "INTEGER; DECLARE X INTEGER; BEGIN "
                                   // the documents' totals are not read here; summing them per line would
                                   // take minutes
                                   "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1'); "
                                   "WHILE (I < %2) DO BEGIN %3 J = 0; WHILE (J < 20) DO BEGIN %4 J = J + 1; "
                                   "END I = I + 1; END END")
                        .arg(no)
                        .arg(std::min(no + 5000, galvas))
                        .arg(galva, rinda));
}

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c, QStringLiteral("ALTER TRIGGER UPD_O_PAVOUT_SUM_1 INACTIVE"));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_DEPART (ISN, GNOS, GRUPA) VALUES (%2 + :I, 'Nodaļa ' || :I, '|Visas|'); "
                    "I = I + 1; END I = 0; WHILE (I < %3) DO BEGIN INSERT INTO N_KLIENT (ISN, GNOS) VALUES "
                    "(%4 + :I, 'Klients ' || :I); I = I + 1; END I = 0; WHILE (I < %5) DO BEGIN INSERT INTO "
                    "N_PRGRUP (ISN, ISPARENT, GNOS, MANAGER) VALUES (%6 + :I, 0, 'Grupa ' || :I, "
                    "MOD(:I, 7) || ','); I = I + 1; END I = 0; WHILE (I < %7) DO BEGIN INSERT INTO N_KLPREC "
                    "(ISN, GNOS, ARTIKULS, ISPRGRUPA, ISPRKLIENT, NODOKLIS, SKKASTE, PARDCENA1) VALUES (%8 + "
                    ":I, 'Prece ' || :I, 'A' || (%8 + :I), %6 + MOD(:I, %5), %4 + MOD(:I, %9), 21, 6, "
                    "2.42); I = I + 1; END END")
                    .arg(nodalas)
                    .arg(pirmaNodala)
                    .arg(klienti)
                    .arg(pirmaisKlients)
                    .arg(grupas)
                    .arg(pirmaGrupa)
                    .arg(preces)
                    .arg(pirmaPrece)
                    .arg(piegadataji));
    const QString prece = QStringLiteral("%1 + MOD(:I * 37 + :J * 1009, %2)").arg(pirmaPrece).arg(preces);
    const QString diena = QStringLiteral("DATEADD(MOD(:I, 31) DAY TO CAST('01.12.2026' AS TIMESTAMP))");
    const QString kas = QStringLiteral("%1 + MOD(:I, %2), %3 + MOD(:I * 13, %4)")
                            .arg(pirmaNodala)
                            .arg(nodalas)
                            .arg(pirmaisKlients)
                            .arg(klienti);
    // every hundredth order line sold a cent off its price: the deviation report has a little to print
    dokumenti(
        c, std::max(1, int(pasutijumi * merogs())),
        QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, DAT_PIEGADE, ISNODALA, ISKLIENT, "
                       "NR_PAVADZ) VALUES (1 + MOD(:I, 2), %1, DATEADD(2 DAY TO %1), %2, :I) RETURNING "
                       "ISN INTO :H;")
            .arg(diena, kas),
        QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, NODOKLIS, "
                       "ATLAIDE) VALUES (:H, %1, 1 + MOD(:J, 5), 1 + MOD(:J, 5), IIF(MOD(:I + :J, 100) = "
                       "0, 1.99, 2), 21, 0);")
            .arg(prece));
    dokumenti(c, std::max(1, int(pavadzimes * merogs())),
              QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, ISNODALA, ISKLIENT, NELEGALIZ, NR_PAVADZ) VALUES "
                             "(%1, %2, 'F', :I) RETURNING ISN INTO :H;")
                  .arg(diena, kas),
              QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                             "PIECENOJ) VALUES (:H, %1, 1 + MOD(:J, 3), 2.5, 1.5, 21, 0);")
                  .arg(prece));
    izpildit(c, QStringLiteral("ALTER TRIGGER UPD_O_PAVOUT_SUM_1 ACTIVE"));
    atskaisuDati::indeksuStatistika(c);
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchAtlase(argc, argv);
        BenchDataModule dm(argc, argv, QStringLiteral("order_reports.fdb"), piepildit);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("lines: orders %d, sales %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPRC")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")));
        const QDate no(2026, 12, 1), lidz(2026, 12, 31);
        const int nodala = pirmaNodala + 3, klients = pirmaisKlients + 13 * 3,
                  piegadatajs = pirmaisKlients + 7;

        // the price deviations of one department's orders in the month: every line with its goods'
        // defined price
        const auto nob = std::make_unique<TPrPasutNobideNoDefCenam>(dm.c());
        UzstaditSesiju(*nob, dm.d.LietotajaDati(), dm.d.FirmasDati());
        nob->Nosacijumi =
            db::Condition()
                .add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Between, {db::Value(no), db::Value(lidz)})
                .add(QStringLiteral("O_PASPAV.ISNODALA"), db::Op::Equal, {db::Value(nodala)});
        using atskaisuDati::Skaitlis;
        const auto drukatais = [](const rep::Document& d, const QString& e) {
            return atskaisuDati::izdrukataisSkaitlis(d, e).value_or(-1);
        };
        const auto kopsumma = [](const rep::Document& d, const QString& e) {
            return atskaisuDati::izdrukatoKopsumma(d, e).second;
        };
        merit(
            "price deviations, one department", [&] { return nob->QuickRep1.prepare(); },
            [&] {
                // each line's price with VAT and discount against its goods' defined price: the lines a
                // cent or more off print, every line counts in the totals (the deviation times the quantity)
                std::vector<double> r{0, 0, 0};
                db::Query q(
                    c, QStringLiteral("SELECT H.ISNODALA, H.DATUMS, H.NR_PAVADZ, H.ISKLIENT, G.ARTIKULS, "
                                      "G.GNOS, L.CENA*(1+L.NODOKLIS/100)*(1+L.ATLAIDE/100), L.DAUDZUMS, "
                                      "L.ISPRECE, L.ATLAIDE, K.ATLAIDE, K.GNOS, G.PARDCENA1, G.NODOKLIS "
                                      "FROM O_PASPAV H JOIN O_PASPRC L ON H.ISN = L.ISPASPAV JOIN "
                                      "N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_KLPREC G ON G.ISN = "
                                      "L.ISPRECE WHERE H.DATUMS BETWEEN '01.12.2026' AND '31.12.2026' "
                                      "AND H.ISNODALA = %1 ORDER BY H.DATUMS, H.NR_PAVADZ, G.ARTIKULS, "
                                      "L.ISN")
                           .arg(nodala));
                for (q.open(); !q.eof(); q.next()) {
                    const double nobide = q.field(6).asDouble() - q.field(12).asDouble();
                    r[0] += std::abs(nobide) >= 0.01;
                    r[1] += nobide * q.field(7).asDouble();
                    r[2] += q.field(7).asDouble();
                }
                return r;
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("deviation total"), drukatais(d, QStringLiteral("KopaNobide")), b[1]},
                    {QStringLiteral("quantity"), drukatais(d, QStringLiteral("KopaDaudzums")), b[2]}};
            });

        // the order list with goods groups of one department and client in the month
        const auto rav = std::make_unique<TPrPasRavendo>(dm.c());
        UzstaditSesiju(*rav, dm.d.LietotajaDati(), dm.d.FirmasDati());
        rav->DatumsNo = no;
        rav->DatumsLidz = lidz;
        rav->TerminsNo = no;
        rav->TerminsLidz = lidz.addDays(2);
        rav->IzpildesStatuss = -1;
        rav->NodalaIsn = nodala;
        rav->KlientaIsn = klients;
        const auto rindasUnDaudzums = [&](const rep::Report& r) {
            const QString e = atskaisuDati::laukaElements(r, QStringLiteral("DAUDZUMS"));
            return [e, &kopsumma](const rep::Document& d, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("quantity"), kopsumma(d, e), b[1], 3}};
            };
        };
        merit(
            "order list with goods groups", [&] { return rav->QuickRep1.prepare(); },
            [&] {
                return lasitSummas(
                    c,
                    QStringLiteral("SELECT H.DATUMS, H.NR_PAVADZ, H.DAT_PIEGADE, K.GNOS, "
                                   "L.DAUDZUMS, L.CENA, G.GNOS, P.GNOS FROM O_PASPAV H JOIN "
                                   "N_KLIENT K ON K.ISN = H.ISKLIENT JOIN O_PASPRC L ON "
                                   "L.ISPASPAV = H.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE JOIN "
                                   "N_PRGRUP P ON P.ISN = G.ISPRGRUPA WHERE H.DATUMS BETWEEN "
                                   "'01.12.2026' AND '31.12.2026' AND H.DAT_PIEGADE BETWEEN "
                                   "'01.12.2026' AND '02.01.2027' AND H.ISNODALA = %1 AND "
                                   "H.ISKLIENT = %2 ORDER BY H.DATUMS, H.NR_PAVADZ, L.ISN")
                        .arg(nodala)
                        .arg(klients),
                    {4});
            },
            rindasUnDaudzums(rav->QuickRep1));

        // what every run costs whatever its rows: the report-run log row, the settings and one page
        rav->KlientaIsn = pirmaisKlients + klienti + 1;
        merit(
            "fixed part of a run (the list, no rows)", [&] { return rav->QuickRep1.prepare(); },
            [&] {
                return lasitSummas(c,
                                   QStringLiteral("SELECT H.ISN, H.ISN FROM O_PASPAV H WHERE H.ISKLIENT = %1")
                                       .arg(pirmaisKlients + klienti + 1),
                                   {1});
            },
            rindasUnDaudzums(rav->QuickRep1));

        // the orders made of one supplier's goods over all departments, goods by goods
        const auto izd = std::make_unique<TPrIzdarPasutVirsel>(dm.c());
        UzstaditSesiju(*izd, dm.d.LietotajaDati(), dm.d.FirmasDati());
        izd->KlientaIsn = piegadatajs;
        izd->DatumsNo = no;
        izd->DatumsLidz = lidz;
        merit(
            "orders made by goods, one supplier", [&] { return izd->QuickRep1.prepare(); },
            [&] {
                return lasitSummas(
                    c,
                    QStringLiteral("SELECT D.GNOS, L.APSTIPRIN_DAUDZ, H.ISNODALA, L.ISN, G.GNOS, "
                                   "G.ARTIKULS, G.GNOS4, L.ISPRECE, G.SKKASTE FROM N_DEPART D, "
                                   "O_PASPAV H, O_PASPRC L, N_KLPREC G WHERE H.ISN = L.ISPASPAV "
                                   "AND H.ISNODALA = D.ISN AND L.ISPRECE = G.ISN AND H.DATUMS "
                                   "BETWEEN '01.12.2026' AND '31.12.2026' AND G.ISPRKLIENT = %1 "
                                   "ORDER BY G.GNOS, L.ISPRECE, D.KARTIBA, D.GNOS, L.ISN")
                        .arg(piegadatajs),
                    {1});
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("approved quantity"), kopsumma(d, QStringLiteral("KopaDaudzums")), b[1]}};
            });

        // the suggestion of the supplier's goods as the ordering window lists them, each line with what
        // all departments sold of it in the month
        db::MemTable saraksts;
        saraksts.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
        for (const char* l : {"ARTIKULS", "PRECE"})
            saraksts.defineField(QString::fromLatin1(l), db::FieldType::Text, 60);
        for (const char* l : {"Daudzums", "DaudzumsPeletes"})
            saraksts.defineField(QString::fromLatin1(l), db::FieldType::Real);
        saraksts.open();
        {
            db::Query q(
                c, QStringLiteral("SELECT ISN, ARTIKULS, GNOS FROM N_KLPREC WHERE ISPRKLIENT = :P ORDER BY "
                                  "GNOS"));
            q.setParam(u"P", piegadatajs);
            for (q.open(); !q.eof(); q.next()) {
                saraksts.append();
                saraksts.field(u"ISN").setValue(q.field(0).asInt());
                saraksts.field(u"ARTIKULS").setValue(q.field(1).asString());
                saraksts.field(u"PRECE").setValue(q.field(2).asString());
                saraksts.field(u"Daudzums").setValue(12.0);
                saraksts.field(u"DaudzumsPeletes").setValue(0.5);
                saraksts.post();
            }
        }
        const auto pieg = std::make_unique<TPrPasutPiegad>(dm.c());
        UzstaditSesiju(*pieg, dm.d.LietotajaDati(), dm.d.FirmasDati());
        pieg->Ievade.Saraksts = &saraksts;
        pieg->Ievade.No = no;
        pieg->Ievade.Lidz = lidz;
        std::printf("suggestion lines: %d\n", saraksts.count());
        merit(
            "supplier-order suggestion, sales per line", [&] { return pieg->QuickRep1.prepare(); },
            [&] {
                // each listed goods item's sales of the month over all departments
                std::vector<double> r{double(saraksts.count()), 0};
                db::Query q(c,
                            QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PAVOUT H JOIN O_PRCOUT "
                                           "L ON H.ISN = L.ISPAVOUT JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
                                           "WHERE H.DATUMS BETWEEN '01.12.2026' AND '31.12.2026' AND "
                                           "G.ISPRKLIENT = %1 GROUP BY L.ISPRECE")
                                .arg(piegadatajs));
                for (q.open(); !q.eof(); q.next())
                    r[1] += q.field(1).asDouble();
                return r;
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("sold in the period"),
                     kopsumma(d, atskaisuDati::laukaElements(pieg->QuickRep1, QStringLiteral("IzdotsVisas"))),
                     b[1], 3}};
            });
    });
}
