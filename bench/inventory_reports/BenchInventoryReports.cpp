// The inventory reports over a 20,000-line stock-taking act of one department: 20,000 goods in two
// groups, each received twice, sold and moved to a second department before the act, counted by a
// previous act a month before. The comparison act (average purchase prices and last purchase
// prices), the summary, the goods not entered and the split by purchase prices (of one 2,000-goods
// group), each prepared beside the bare SQL reading the same rows, in one run (best and median of
// three rounds taken in turn).
// bench_inventory_reports [database [name part]]: a missing database is built and filled first; an existing
// one is reused.
#include "../reportdata/ReportData.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "reports/stock/PrInvAktsSadalIepCenForm.h"
#include "reports/stock/PrInvKopsavAktsForm.h"
#include "reports/stock/PrInvNeievaditsForm.h"
#include "reports/stock/PrInvSalidzAktsForm.h"

#include <QMap>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

// Fills a database with a fixed month of movements, then runs four report forms over it and works
// out the same printed figures from plain SQL. The comparison act and the summary are checked by
// whole rows through atskaisuDati::salidzinat, the other two through merit by a row count and a
// total. The bare side reads columns by position and builds its rows in the order of the report
// elements listed for it, so a statement, its reader and the element list change together. Dates,
// keys and the act number INV-2 are repeated in the fill, the statements and the form options and
// have to agree.
constexpr int biPreces = 20000, biGrupa = 2000;

// Department, client and group keys are fixed so that the statements below can name them; goods
// keys are generated. Each goods item ends March with 10 + 100 + 50 - 30 - 5 = 125 pieces on the
// books, worth 9 + 100 + 60 - 33 - 5.5 = 130.5, or 1.044 a piece. INV-2 counts 120 to 126 pieces
// by the key's remainder by 7, which gives shortages, surpluses and exact matches. Goods whose key
// divides by 3 are entered there with quantity 0 and mark 2.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT, PIRCEJS) VALUES (401, 'Alfa', 'T', 'T')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Noliktava')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Veikals')"));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (11, 'Pirmā')"));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (12, 'Otrā')"));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                    "N_KLPREC (GNOS, ARTIKULS, NODOKLIS, ISPRGRUPA, PARDCENA1, NEWIEPCENA) VALUES ('Prece "
                    "' || :I, 'A' || :I, 21, CASE WHEN :I < %2 THEN 12 ELSE 11 END, 2.42, 1.1); I = I + "
                    "1; END END")
                    .arg(biPreces)
                    .arg(biGrupa));
    // the previous act, two receipts, a sale and a transfer out, then the act (every third goods
    // item left out of it)
    izpildit(
        c, QStringLiteral(
               "EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE X INTEGER; BEGIN "
               // the waybills' totals are not read here; summing them per line would take minutes
               "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1'); "
               "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES (101, '01.03.2024', "
               "'INV-1', 'F') RETURNING ISN INTO :H; INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, "
               "IEP_CENA, PARD_CENA, AUTO_FLAG) SELECT :H, ISN, 10, 0.9, 2, 1 FROM N_KLPREC; "
               "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (401, 101, "
               "'05.03.2024', 'F') RETURNING ISN INTO :H; INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, "
               "CENA, ATLAIDE, NODOKLIS) SELECT :H, ISN, 100, 1, 0, 21 FROM N_KLPREC; "
               "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (401, 101, "
               "'15.03.2024', 'F') RETURNING ISN INTO :H; INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, "
               "CENA, ATLAIDE, NODOKLIS) SELECT :H, ISN, 50, 1.2, 0, 21 FROM N_KLPREC; "
               "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NELEGALIZ) VALUES (401, 101, '20.03.2024', "
               "'F') RETURNING ISN INTO :H; INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, "
               "IEP_CENA, NODOKLIS) SELECT :H, ISN, 30, 2, 1.1, 21 FROM N_KLPREC; "
               "INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ) VALUES ('25.03.2024', 101, "
               "102, 'F') RETURNING ISN INTO :H; INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, "
               "NODOKLIS) SELECT :H, ISN, 5, 1.1, 21 FROM N_KLPREC; "
               "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES (101, '31.03.2024', "
               "'INV-2', 'F') RETURNING ISN INTO :H; INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, "
               "IEP_CENA, PARD_CENA, AUTO_FLAG) SELECT :H, ISN, 120 + MOD(ISN, 7), 1.05, 2.42, 1 FROM "
               "N_KLPREC WHERE MOD(ISN, 3) <> 0; "
               "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA, PARD_CENA, AUTO_FLAG) "
               "SELECT :H, ISN, 0, 1.05, 2.42, 2 FROM N_KLPREC WHERE MOD(ISN, 3) = 0; END"));
}

// One row per goods item and entry mark. The comparison act reads it by position: 0 the article, 1
// the name, 3 the goods key, 5 the mark, 6 the quantity and 7 the purchase value. Its rows are
// handed over in this name order.
const QString aktaRindas = QStringLiteral(
    "SELECT K.ARTIKULS, K.GNOS, A.ISNODALA, L.ISPRECE, A.DATUMS, L.AUTO_FLAG, SUM(L.DAUDZUMS), "
    "SUM(L.IEP_CENA * L.DAUDZUMS), SUM(L.PARD_CENA * L.DAUDZUMS) FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON "
    "L.ISPRATLPAV = A.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE A.NR_PAVADZ = 'INV-2' GROUP BY 1, 2, 3, "
    "4, "
    "5, 6 ORDER BY 2");

// The book side of the average purchase prices: the previous act's lines and every receipt, sale
// and transfer out of the department after it up to the act day, quantity and value per goods item.
const QString gramatvediba = QStringLiteral(
    "SELECT R.ISPRECE, SUM(R.D), SUM(R.V) FROM (SELECT L.ISPRECE, L.DAUDZUMS D, L.DAUDZUMS * L.IEP_CENA V "
    "FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV WHERE H.ISNODALA = 101 AND H.DATUMS >= "
    "'01.03.2024' AND H.DATUMS < '02.03.2024' UNION ALL SELECT L.ISPRECE, L.DAUDZUMS, L.CENA * L.DAUDZUMS "
    "FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE H.ISNODALA = 101 AND H.DAT_SANEM >= "
    "'02.03.2024' AND H.DAT_SANEM < '01.04.2024' UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS, -L.DAUDZUMS * "
    "L.IEP_CENA FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.ISNODALA = 101 AND H.DATUMS >= "
    "'02.03.2024' AND H.DATUMS < '01.04.2024' UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS, -L.CENA * L.DAUDZUMS "
    "FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.ISNODALANO = 101 AND H.DATUMS >= "
    "'02.03.2024' AND H.DATUMS < '01.04.2024') R GROUP BY 1");

// The sales of the period after the previous act, value and quantity per goods item.
const QString realizacija = QStringLiteral(
    "SELECT L.ISPRECE, SUM(L.DAUDZUMS * L.IEP_CENA), SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON "
    "H.ISN = L.ISPAVOUT WHERE H.ISNODALA = 101 AND H.DATUMS >= '02.03.2024' AND H.DATUMS < '01.04.2024' "
    "GROUP BY 1");

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("inventory_reports.fdb"), piepildit);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        QTemporaryDir izvade;
        DokumentuIzvade::AtskaisuKatalogs = izvade.path();
        // The days of the previous act INV-1 and of INV-2, the act being reported.
        const QDate no(2024, 3, 1), lidz(2024, 3, 31);
        constexpr int reizes = 3;
        BenchAtlase(argc, argv);
        using atskaisuDati::Skaitlis;
        // one line: each side once, untimed, the printed figures checked equal to the bare's, then the rounds
        const auto merit = [&](const char* nosaukums, const std::function<rep::Document()>& forma,
                               const std::function<std::vector<double>()>& bare,
                               const atskaisuDati::DrukasSkaitli& skaitli) {
            atskaisuDati::parbauditaRinda("bench_inventory_reports", nosaukums, reizes, forma, bare, skaitli);
        };
        // a statement's rows read whole: how many, and the sums of the columns `kolonnas`
        const auto lasit = [&](const QString& sql, const std::vector<int>& kolonnas) {
            // Slot 0 counts the rows and slot k + 1 sums column kolonnas[k], so {3} returns two
            // numbers: the count and the total of the fourth column.
            std::vector<double> r(kolonnas.size() + 1, 0.0);
            db::Query q(c, sql);
            for (q.open(); !q.eof(); q.next()) {
                r[0] += 1;
                for (size_t k = 0; k < kolonnas.size(); ++k)
                    r[k + 1] += q.field(kolonnas[k]).asDouble();
            }
            return r;
        };
        const auto drukatais = [](const rep::Document& d, const char* e) {
            // An element that gives no number comes back as -1, so it differs from a balance of
            // zero or more instead of passing as 0.
            return atskaisuDati::izdrukataisSkaitlis(d, QString::fromLatin1(e)).value_or(-1);
        };

        // the bare's reads, in the snapshot given: a statement's rows, and the rows keyed by their first
        // value (the first row of each key, for a read ordered newest first)
        const auto rindas = [&](db::Transaction& tr, const QString& sql) {
            // The statement runs in the transaction given, so the several reads behind one report
            // see the same data.
            return atskaisuDati::lasitRindas(c, sql, {}, &tr);
        };
        const auto pecPreces = [&](db::Transaction& tr, const QString& sql) {
            QHash<qint64, std::vector<db::Value>> r;
            // The key is read out of v before insert can empty it, since std::move is only a cast
            // and takes effect inside the call at the earliest.
            for (std::vector<db::Value>& v : rindas(tr, sql))
                if (!r.contains(v[0].toInt64())) r.insert(v[0].toInt64(), std::move(v));
            return r;
        };
        // Holds key and quantity but no value column, so code that needs the books' value must use
        // gramatvediba instead.
        const QString gramatvedibasAtlikums =
            QStringLiteral("SELECT ISPRECE, SUM(DAUDZUMS) FROM ATLSARNODALA(101, '30.03.2024') GROUP BY 1");
        // the last purchase prices without VAT up to the act day
        const auto pedejasIepirkumaCenas = [&](db::Transaction& tr) {
            // A null discount counts as 0, and the sign is part of ATLAIDE: a price of 2 with -10
            // gives 1.8. The date is the first day after the act, the same end the statements
            // above test with a strict less-than.
            return atskaisuDati::pedejasIepirkumaCenas(
                c, tr, 101, QDate(2024, 4, 1), QStringLiteral("L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100)"),
                QStringLiteral("L.CENA"));
        };
        // A missing figure has to print as a blank, not as 0, hence the empty string.
        const auto n3 = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QString()); };

        // the comparison act's every printed line, the values at the prices too, and its totals
        const QStringList salidzElementi{
            QStringLiteral("AtskArtikuls"),  QStringLiteral("PRECE"),       QStringLiteral("Cena"),
            QStringLiteral("FAKT_DAUDZUMS"), QStringLiteral("FaktSumma"),   QStringLiteral("GramatvDaudzums"),
            QStringLiteral("GramSumma"),     QStringLiteral("VairakDaudz"), QStringLiteral("VairakSumma"),
            QStringLiteral("MazakDaudz"),    QStringLiteral("MazakSumma"),  QStringLiteral("CenuStarpiba"),
            QStringLiteral("AUTO_FLAG"),     QStringLiteral("QRExpr1"),     QStringLiteral("QRExpr3"),
            QStringLiteral("QRExpr4"),       QStringLiteral("QRExpr5"),     QStringLiteral("QRExpr2"),
            QStringLiteral("QRExpr6"),       QStringLiteral("QRExpr7"),     QStringLiteral("QRExpr8")};
        TPrInvSalidzAkts* s = new TPrInvSalidzAkts(c);
        s->UzstaditPeriodu(no, lidz);
        s->UzstaditOpciju(QStringLiteral("AktaNr"), QStringLiteral("INV-2"));
        // One form serves both passes and only CenuTips changes: 1 for average purchase prices, 3
        // for the last ones.
        for (const int cenas : {1, 3}) {
            s->UzstaditOpciju(QStringLiteral("CenuTips"), cenas);
            if (!ietvert(cenas == 1 ? "comparison act, average purchase prices"
                                    : "comparison act, last purchase prices"))
                continue;
            // each act line (goods item and entry mark) at its price: at average prices the act's own value
            // per piece, for an uncounted line the books' (the previous act and the movements since); at last
            // prices the newest purchase's; the books' quantity beside it, the surplus or the shortage
            // valued at that price
            const atskaisuDati::BareRindas bare = [&, cenas](db::Transaction& tr, const QStringList& maskas) {
                // At average prices the rows carry quantity and value, at last prices quantity
                // alone. Column 2 may therefore be read only when cenas is 1.
                const auto gramata = pecPreces(tr, cenas == 1 ? gramatvediba : gramatvedibasAtlikums);
                const auto pedejas = cenas == 3 ? pedejasIepirkumaCenas(tr) : QHash<qint64, double>{};
                QStringList r;
                double kopa[8] = {};
                for (const std::vector<db::Value>& v : rindas(tr, aktaRindas)) {
                    const qint64 prece = v[3].toInt64();
                    const double q = v[6].toDouble();
                    const auto g = gramata.constFind(prece);
                    const double b = g == gramata.cend() ? 0 : (*g)[1].toDouble();
                    // Stays empty at average prices when neither the act nor the books have a
                    // quantity, and then prints blank. At last prices it is always set, to 0 for a
                    // goods item without a purchase.
                    std::optional<double> cena;
                    // An act line of 121 pieces worth 127.05 gives 1.05; an uncounted one takes
                    // the books' 130.5 / 125 = 1.044. A b other than zero proves that g was found,
                    // so reading through it is valid in that branch.
                    if (cenas == 3)
                        cena = pedejas.value(prece);
                    else if (q != 0)
                        cena = v[7].toDouble() / q;
                    else if (std::fabs(b) > 0.000001)
                        cena = (*g)[2].toDouble() / b;
                    // The products below need a number, so a blank price counts as 0 here while
                    // cena keeps the blank for printing.
                    const double c0 = cena.value_or(0);
                    // At average prices this is the books' own value, 130.5, and not their
                    // quantity at the act's price. At last prices 125 pieces at 1.2 give 150.
                    const double gramSumma =
                        cenas == 1 ? (g == gramata.cend() ? 0 : (*g)[2].toDouble()) : b * c0;
                    std::optional<double> vairak, vairakSumma, mazak, mazakSumma;
                    // At most one of the two sides is filled. Against 125 on the books, 126
                    // counted pieces at 1.05 give a surplus of 1 worth 1.05, and 121 give a
                    // shortage of 4 worth 4.2. Equal quantities leave all four figures blank.
                    if (q > b && q - b > 0.00001) {
                        vairak = q - b;
                        vairakSumma = *vairak * c0;
                    } else if (q < b) {
                        mazak = b - q;
                        mazakSumma = *mazak * c0;
                    }
                    // the reference price is the last purchase price itself, none at average prices
                    const double atsauce = cenas == 3 ? c0 : 0;
                    // At average prices the reference is 0, so a price of 1.05 gets the mark. At
                    // last prices both sides are the same number and no mark appears. After
                    // rounding to 3 places the smallest difference marked is 0.010.
                    const bool starpiba =
                        std::fabs(core::roundHalfEven(atsauce, 3) - core::roundHalfEven(c0, 3)) > 0.009;
                    // Follows the order of the eight total elements that end salidzElementi, from
                    // QRExpr1 to QRExpr8 as listed there. A blank surplus or shortage adds 0.
                    const double skaitli[8] = {q,
                                               q * c0,
                                               b,
                                               gramSumma,
                                               vairak.value_or(0),
                                               vairakSumma.value_or(0),
                                               mazak.value_or(0),
                                               mazakSumma.value_or(0)};
                    for (int k = 0; k < 8; ++k)
                        kopa[k] += skaitli[k];
                    // Thirteen values for the first thirteen elements. The article is expected cut
                    // to 20 characters.
                    QVariantList l{v[0].toString().left(20),
                                   v[1].toString(),
                                   n3(cena),
                                   q,
                                   q * c0,
                                   b,
                                   gramSumma,
                                   n3(vairak),
                                   n3(vairakSumma),
                                   n3(mazak),
                                   n3(mazakSumma),
                                   starpiba ? QStringLiteral("!") : QString(),
                                   v[5].toInt64()};
                    // Pads the totals, which a goods line does not print, so that the row has 13 +
                    // 8 = 21 values, one for each element.
                    for (int k = 0; k < 8; ++k)
                        l << QString();
                    r << atskaisuDati::drukasRinda(maskas, l);
                }
                // The closing row is the reverse: 13 blanks, then the eight totals.
                QVariantList l;
                for (int k = 0; k < 13; ++k)
                    l << QString();
                for (const double k : kopa)
                    l << k;
                r << atskaisuDati::drukasRinda(maskas, l);
                return r;
            };
            // Detail and Summary match the two kinds of row that bare builds, the goods lines and
            // the totals.
            atskaisuDati::salidzinat("bench_inventory_reports", reizes, c, *s,
                                     cenas == 1 ? "comparison act, average purchase prices"
                                                : "comparison act, last purchase prices",
                                     salidzElementi, bare, {rep::BandKind::Detail, rep::BandKind::Summary});
        }

        TPrInvKopsavAkts* k = new TPrInvKopsavAkts(c);
        k->UzstaditPeriodu(no, lidz);
        k->UzstaditOpciju(QStringLiteral("AktaNr"), QStringLiteral("INV-2"));
        k->UzstaditOpciju(QStringLiteral("CenuTips"), 1);
        // each goods group's line, the sold and the shortage valued at the act's average purchase price of
        // each goods item (for an uncounted one the books', else its last purchase price), their shares of
        // the totals, and the totals
        const atskaisuDati::BareRindas kopsavBare = [&](db::Transaction& tr, const QStringList& maskas) {
            // Each read is keyed by goods item, but gramatvediba carries quantity then value and
            // realizacija value then quantity, so columns 1 and 2 change places between them.
            const auto gramata = pecPreces(tr, gramatvediba);
            const auto atlikums = pecPreces(tr, gramatvedibasAtlikums);
            const auto pardots = pecPreces(tr, realizacija);
            const auto pedejas = pedejasIepirkumaCenas(tr);
            // QMap iterates in order of the group's name, so Otrā comes out before Pirmā whatever
            // order the goods arrive in.
            QMap<QString, std::pair<double, double>> grupas;
            double kopaPardots = 0, kopaIztrukums = 0;
            for (const std::vector<db::Value>& v :
                 rindas(tr,
                        QStringLiteral("SELECT L.ISPRECE, G.GNOS, SUM(L.DAUDZUMS), SUM(L.IEP_CENA * "
                                       "L.DAUDZUMS) FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON L.ISPRATLPAV "
                                       "= A.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE LEFT JOIN N_PRGRUP G "
                                       "ON G.ISN = K.ISPRGRUPA WHERE A.NR_PAVADZ = 'INV-2' GROUP BY 1, 2"))) {
                const qint64 prece = v[0].toInt64();
                const double q = v[2].toDouble();
                // The act's own average is the first choice, 1.05 for a counted item. A quantity
                // within 0.00001 of zero is not divided by and leaves 0, which sends the item on
                // to the next choice.
                double u = std::fabs(q) > 0.00001 ? v[3].toDouble() / q : 0;
                if (u == 0) {
                    const auto g = gramata.constFind(prece);
                    // The books' average, 130.5 / 125 = 1.044, is taken without its sign, so a
                    // quantity and value of opposite signs still give a positive price. The last
                    // purchase price serves only when the books have no quantity, and is 0 for an
                    // item unknown there too.
                    if (g != gramata.cend() && std::fabs((*g)[1].toDouble()) > 0.00001)
                        u = std::fabs((*g)[2].toDouble() / (*g)[1].toDouble());
                    else
                        u = pedejas.value(prece);
                }
                double pard = 0;
                if (const auto p = pardots.constFind(prece); p != pardots.cend()) {
                    const double summa = (*p)[1].toDouble(), daudzums = (*p)[2].toDouble();
                    // If no price was found so far, the sales supply one, and u keeps it for the
                    // shortage below, so this step has to come first. Normally 30 pieces at 1.05
                    // give 31.5; with no price at all the sales value stands as it is.
                    if (u == 0 && std::fabs(daudzums) > 0.00001) u = summa / daudzums;
                    pard = u == 0 ? summa : daudzums * u;
                }
                const auto a = atlikums.constFind(prece);
                const double b = a == atlikums.cend() ? 0 : (*a)[1].toDouble();
                // Positive for a shortage, negative for a surplus: (125 - 121) * 1.05 = 4.2 and
                // (125 - 126) * 1.05 = -1.05. Rounding is done per goods item before summing;
                // rounding only the totals could change their last places.
                const double iztrukums = core::roundHalfEven((b - q) * u, 3);
                // The first goods item of a group creates its pair as two zeros; first gathers the
                // sold value and second the shortage.
                auto& g = grupas[v[1].toString()];
                g.first += pard;
                g.second += iztrukums;
                kopaPardots += pard;
                kopaIztrukums += iztrukums;
            }
            // A zero total gives a blank instead of a division. A part of 25 in 200 gives 12.5,
            // written to four decimals.
            const auto procenti = [](double dala, double kopa) {
                return kopa == 0 ? QString() : core::formatFloat(u"0.0000", dala / kopa * 100);
            };
            QStringList r;
            // After the two sums the shortage's share comes before the sold share, as QRLabel7
            // precedes QRLabel8 in the element list. The last three values belong to the totals
            // row and stay blank.
            for (const auto& [grupa, summas] : grupas.asKeyValueRange())
                r << atskaisuDati::drukasRinda(
                    maskas, {grupa, summas.first, summas.second, procenti(summas.second, kopaIztrukums),
                             procenti(summas.first, kopaPardots), QString(), QString(), QString()});
            // Five blanks for the group elements, then the totals. The last value is the shortage
            // as a percentage of the sold, so 50 against 1,000 gives 5 %. When either total is
            // zero the text is 0.00 without a percent sign.
            r << atskaisuDati::drukasRinda(
                maskas,
                {QString(), QString(), QString(), QString(), QString(), kopaPardots, kopaIztrukums,
                 kopaPardots != 0 && kopaIztrukums != 0
                     ? core::formatFloat(u"0.000", kopaIztrukums / kopaPardots * 100) + QStringLiteral(" %")
                     : QStringLiteral("0.00")});
            return r;
        };
        // The groups' lines are printed in the group footer and not in a detail band, hence the
        // band kinds asked for.
        if (ietvert("inventory summary"))
            atskaisuDati::salidzinat("bench_inventory_reports", reizes, c, *k, "inventory summary",
                                     {QStringLiteral("QRDBText1"), QStringLiteral("QRExpr1"),
                                      QStringLiteral("QRExpr2"), QStringLiteral("QRLabel7"),
                                      QStringLiteral("QRLabel8"), QStringLiteral("QRExpr3"),
                                      QStringLiteral("QRExpr4"), QStringLiteral("QRExpr5")},
                                     kopsavBare, {rep::BandKind::GroupFooter, rep::BandKind::Summary});

        TPrInvNeievadits* n = new TPrInvNeievadits(c);
        n->UzstaditOpciju(QStringLiteral("AktaNr"), QStringLiteral("INV-2"));
        n->UzstaditOpciju(QStringLiteral("AktaDatums"), lidz);
        merit(
            "goods not entered", [&] { return n->QuickRep1.prepare(); },
            [&] {
                // A line in the act counts as entered whatever its quantity, so the goods
                // piepildit enters with 0 are not listed. On its data the statement returns no
                // rows and both numbers are 0.
                return lasit(QStringLiteral("SELECT ATL.ISPRECE, K.GNOS, K.ARTIKULS, SUM(ATL.DAUDZUMS) "
                                            "FROM ATLSARNODALA(101, '31.03.2024') ATL JOIN N_KLPREC K ON "
                                            "K.ISN = ATL.ISPRECE WHERE NOT EXISTS (SELECT 1 FROM "
                                            "O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = L.ISPRATLPAV "
                                            "WHERE A.NR_PAVADZ = 'INV-2' AND L.ISPRECE = ATL.ISPRECE) "
                                            "GROUP BY 1, 2, 3 ORDER BY 2"),
                             {3});
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                // With no rows the balance is taken as 0 without looking for QRExpr1, because an
                // element that is not printed would come back as -1 and differ from the bare's 0.
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("balance"), b[0] > 0 ? drukatais(d, "QRExpr1") : 0.0, b[1]}};
            });

        TPrInvAktsSadalIepCen* p = new TPrInvAktsSadalIepCen(c);
        // The start is left open. The end is the day the bare statements use, one day before
        // INV-2.
        p->UzstaditPeriodu({}, QDate(2024, 3, 30));
        p->UzstaditOpciju(QStringLiteral("NodaluIsn"), QVariantList{101});
        p->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"),
                              db::Condition().add(QStringLiteral("ISPRGRUPA"), db::Op::Equal, {qint64(12)}));
        merit(
            "split by purchase prices, 2,000 goods", [&] { return p->QuickRep1.prepare(); },
            [&] {
                // Of the three reads here only this one supplies the figures to compare, the row
                // count and the total quantity.
                std::vector<double> r = lasit(
                    QStringLiteral("SELECT ATL.ISPRECE, K.GNOS, SUM(ATL.DAUDZUMS) FROM ATLIKUMUSARAKSTS("
                                   "'30.03.2024', 101) ATL JOIN N_KLPREC K ON K.ISN = ATL.ISPRECE WHERE "
                                   "K.ISPRGRUPA = 12 GROUP BY 1, 2 ORDER BY 2"),
                    {2});
                // the layers start with the lines of the act before the day
                lasitVisas(
                    c, QStringLiteral(
                           "SELECT L.ISPRECE, A.DATUMS, SUM(L.IEP_CENA * L.DAUDZUMS), SUM(L.DAUDZUMS) FROM "
                           "O_PRATL_PAV A JOIN O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN JOIN N_KLPREC K ON "
                           "K.ISN = L.ISPRECE WHERE A.ISNODALA = 101 AND A.DATUMS < '30.03.2024' AND "
                           "K.ISPRGRUPA = 12 GROUP BY 1, 2"));
                // The rows of this read and the one before it are not kept; they add only their
                // time to the bare side. Each goods item's two receipts fall on different days, so
                // 2,000 goods give 4,000 rows, the newest first within each item.
                lasitVisas(
                    c, QStringLiteral(
                           "SELECT L.ISPRECE, H.DAT_SANEM, SUM(L.CENA * L.DAUDZUMS), SUM(L.DAUDZUMS) FROM "
                           "O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ JOIN N_KLPREC K ON K.ISN = "
                           "L.ISPRECE WHERE H.ISNODALA = 101 AND K.ISPRGRUPA = 12 GROUP BY 1, 2 ORDER BY 1, "
                           "2 DESC"));
                return r;
            },
            [&](const rep::Document& d, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(d)), b[0], 0},
                    {QStringLiteral("balance"), drukatais(d, "QRExpr3"), b[1]}};
            });
        // The temporary directory is removed when the lambda returns, so the shared path is
        // emptied first and not left pointing at it.
        DokumentuIzvade::AtskaisuKatalogs.clear();
    });
}
