/*
 * Runs the goods reports that write CSV, XLSX and DOCX output on a small database and checks
 * files, messages and progress. SetUp commits the rows and points the output folder at a temporary
 * one, so a test calls a report with a HubaFailuPieprasijums and reads the result back from there.
 * Two helpers recompute the CSV reports with one query per cell, which ties the golden files to
 * plainly stated sums. The numbers in SetUp feed the golden files, the helpers and the literal
 * expectations alike, so a changed row must be followed through all three.
 */
#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/office/CsvWriter.h"
#include "platform/office/SheetReader.h"
#include "platform/proc/Zip.h"
#include "reports/atskzovade/PardAtskaitePasutijumiem.h"
#include "reports/atskzovade/ParvietotsXlsx.h"
#include "reports/atskzovade/SalesXlsx.h"
#include "reports/atskzovade/TekAtlikDoc.h"
#include "reports/atskzovade/ZovadeParvietots.h"
#include "tests/testlib/DocxVeidne.h"

#include <QFile>

// Beyond the report fixture: goods groups (one without a code), a supplier for the water and the wood
// and none for the bread, two departments with one long name, transfers in March (a pair that cancels
// out, one after the period), a receipt, orders of both kinds, a minimum, a buyer whose name holds ";",
// a comment holding ";" and an inactive goods item.
class HubaFailiTests : public AtskZovadeTests {
protected:
    // The base SetUp has to run first, because the connection and the keys used below (udens,
    // maize, nodala, pircejs) are taken as ready. The rows go in under one SaveScope and are
    // committed together at the end, so a test starts with all of them or fails here.
    void SetUp() override {
        AtskZovadeTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        db::SaveScope s(z.conn());
        const qint64 dzerieni =
            ins("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Dzērieni', 'D1') RETURNING ISN");
        const qint64 partika =
            ins("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Pārtika', NULL) RETURNING ISN");
        const qint64 koksne =
            ins("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Koksne', 'K1') RETURNING ISN");
        // The prices are chosen to divide evenly by the tax: 1.21 / 1.21 gives 1 and 1.331 / 1.21
        // gives 1.1, so the net price cells stay short. SKKASTE 12 is what the packages in the
        // balances test are counted by.
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPRGRUPA = %1, ISPRKLIENT = %2, NODOKLIS = 21, NEWIEPCENA = 0.55, "
                 "PARDCENA1 = 1.21, PARDCENA2 = 1.331, SKKASTE = 12 WHERE ISN IN (%3, %4)")
                 .arg(dzerieni)
                 .arg(klients)
                 .arg(udens)
                 .arg(tara));
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPRGRUPA = %1, ISPRKLIENT = NULL, NODOKLIS = 12, NEWIEPCENA = 1.1, "
                 "PARDCENA1 = 2.24, KOMENTARS = 'svaiga; mīksta' WHERE ISN = %2")
                 .arg(partika)
                 .arg(maize));
        // The wood is inactive, which keeps it out of the orders report, yet it is still
        // transferred and sold below. Reports that do not filter on NEAKTIVA must go on showing
        // it.
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPRGRUPA = %1, ISPRKLIENT = %2, NODOKLIS = 21, NEAKTIVA = 'T', "
                 "PARDCENA1 = 9.68 WHERE ISN = %3")
                 .arg(koksne)
                 .arg(klients)
                 .arg(koks));
        const char* garais = "Garā noliktava ar garu nosaukumu Rīgas ostas teritorijā";
        gar1 = ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('%1') RETURNING ISN")
                       .arg(QString::fromUtf8(garais)));
        // This second row repeats the name on purpose, so only ISN tells the two departments
        // apart. A report that grouped or looked up its columns by name would merge them.
        gar2 = ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('%1') RETURNING ISN")
                       .arg(QString::fromUtf8(garais)));
        semikols = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Kļava; Ko') RETURNING ISN");

        // Into gar1 the March transfers bring 10 + 3 + 1 = 14 of water; the 100 of t6 is dated in
        // April and would stand out at once if the period limit failed. The bread moving on from
        // gar1 in t7 makes gar1 a sender as well as a receiver.
        const qint64 t1 = parvietot("15.03.2024", nodala, gar1);
        parvRinda(t1, udens, 10, 0.60, 1.00);
        parvRinda(t1, maize, 4, 1.20, 2.00);
        const qint64 t2 = parvietot("16.03.2024", veikals, gar1);
        parvRinda(t2, udens, 3, 0.70, 1.10);
        parvRinda(t2, koks, 2, 5.00, 8.00);
        const qint64 t3 = parvietot("17.03.2024", gar2, nodala);
        parvRinda(t3, udens, 5, 0.60, 1.00);
        // a transfer and its correction: the tare's quantity sums to 0
        const qint64 t4 = parvietot("18.03.2024", nodala, gar1);
        parvRinda(t4, tara, 2, 0.10, 0.20);
        parvRinda(t4, tara, -2, 0.10, 0.20);
        const qint64 t5 = parvietot("20.03.2024", gar2, gar1);
        parvRinda(t5, udens, 1, 0.60, 1.00);
        const qint64 t7 = parvietot("19.03.2024", gar1, veikals);
        parvRinda(t7, maize, 1, 1.20, 2.00);
        const qint64 t6 = parvietot("02.04.2024", nodala, gar1);
        parvRinda(t6, udens, 100, 0.60, 1.00);

        sanemsana("05.03.2024", udens, 20, 0.50, 1.00);
        // MAX(ISN) picks the receipt line inserted just before, so this must directly follow that
        // call. ATLAIDE is applied as a percentage on top of the price: 0.50 × (1 + 5 / 100) =
        // 0.525.
        exec("UPDATE O_PRECE SET ATLAIDE = 5 WHERE ISN = (SELECT MAX(ISN) FROM O_PRECE)");
        // The purchase price lookup in PasutijumuAtsauce has no date limit, so this April receipt
        // takes part in it although it lies after the period. Its price of zero then sends the
        // lookup to NEWIEPCENA, 1.1 for the bread.
        sanemsana("05.04.2024", maize, 3, 0.00, 2.00);

        const qint64 semi = pavadzime("21.03.2024", nodala, semikols, "F");
        rinda(semi, udens, 3, 1.10, 0.60);
        // A SKONTO_ATL of -10 scales the line by 1 - 10 / 100 = 0.9, so without a surcharge 3 ×
        // 1.10 becomes 2.97. The other sale lines here leave the column unset by this method,
        // which covers the case without a discount.
        exec(QStringLiteral("UPDATE O_PRCOUT SET SKONTO_ATL = -10 WHERE ISPAVOUT = %1").arg(semi));
        const qint64 kokaPz = pavadzime("22.03.2024", veikals, pircejs, "F");
        rinda(kokaPz, koks, 1, 9.00, 0.0004);

        // Orders have a date range of their own, January to March 2024 in pieprasijums. The
        // February order therefore counts although the sales period is March, and the 50 from 2023
        // does not. For water in nodala these rows give 6 + 4 = 10 approved, 2 shipped and 8 still
        // to ship.
        const qint64 pas1 = pasutijums(2, "12.03.2024", nodala, pircejs);
        pasRinda(pas1, udens, 6, 2);
        const qint64 pas2 = pasutijums(1, "01.02.2024", nodala, klients);
        pasRinda(pas2, udens, 4, 0);
        const qint64 pas3 = pasutijums(2, "12.03.2023", nodala, pircejs);
        pasRinda(pas3, udens, 50, 0);
        exec(QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (%1, %2, 3)")
                 .arg(udens)
                 .arg(nodala));
        s.commit();
    }
    // The report folder and the decimal separator are process-wide, so they would carry over into
    // the next test, with the folder naming a temporary path of a finished one. They are put back
    // before the base fixture is taken down.
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        core::setDecimalSeparator(QLatin1Char('.'));
        AtskZovadeTests::TearDown();
    }

    // Inserts the transfer's header and returns its key, which parvRinda needs for the lines. The
    // date goes into the SQL as text in day.month.year form, which Firebird recognises by the
    // dots. The sender comes before the receiver; swapping them silently turns an outgoing
    // transfer into an incoming one.
    qint64 parvietot(const char* datums, qint64 no, qint64 uz) {
        return ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) VALUES "
                                  "('%1', 'T', %2, %3) RETURNING ISN")
                       .arg(QString::fromLatin1(datums))
                       .arg(no)
                       .arg(uz));
    }
    // The tax is fixed at 21 for every line, whatever the goods record says. Bread, whose own rate
    // is 12, is thus still transferred at 21: 4 × 2.00 × 1.21 = 9.68. The transfer reports take
    // the rate from the line, so their totals follow this value.
    void parvRinda(qint64 pz, qint64 prece, double daudzums, double cena, double pard) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                   "NODOKLIS) VALUES (:PZ, :P, :D, :C, :PC, 21)"));
        q.setParam(u"PZ", pz);
        q.setParam(u"P", prece);
        q.setParam(u"D", daudzums);
        q.setParam(u"C", cena);
        q.setParam(u"PC", pard);
        q.exec();
    }
    // veids is stored in PIEGADPIRCEJS, the column that separates the two kinds of order.
    // PasutijumuAtsauce does not filter on it, so orders of both kinds add up in the same cells.
    qint64 pasutijums(int veids, const char* datums, qint64 nod, qint64 kl) {
        return ins(QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, ISNODALA, ISKLIENT) VALUES "
                                  "(%1, '%2', %3, %4) RETURNING ISN")
                       .arg(veids)
                       .arg(QString::fromLatin1(datums))
                       .arg(nod)
                       .arg(kl));
    }
    void pasRinda(qint64 pas, qint64 prece, double apstiprinats, double atkrauts) {
        exec(QStringLiteral(
                 "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, APSTIPRIN_DAUDZ, ATKR_DAUDZ) VALUES (%1, %2, "
                 "%3, %4)")
                 .arg(pas)
                 .arg(prece)
                 .arg(apstiprinats)
                 .arg(atkrauts));
    }

    // The starting request for the tests: March 2024 for the documents, a longer range for the
    // orders, and no conditions, which means everything is selected. A test changes just the
    // fields it is about, so a new default here shifts the golden files of many tests.
    HubaFailuPieprasijums pieprasijums() {
        HubaFailuPieprasijums p;
        p.no = marts1;
        p.lidz = marts31;
        p.pasutNo = QDate(2024, 1, 1);
        p.pasutLidz = marts31;
        p.nodaluTeksts = QStringLiteral("Visas");
        p.grupuTeksts = QStringLiteral("Visas");
        return p;
    }
    // Builds "column IN (keys)". The column must be the one that the receiving field of the
    // request is applied to, which is why callers also pass ISPRECE, ISAGENTS and ISNODALAUZ and
    // not just a department column.
    static db::Condition nodalasNosacijums(const char* kolonna, std::vector<qint64> atslegas) {
        std::vector<db::Value> v;
        for (qint64 a : atslegas)
            v.emplace_back(a);
        db::Condition c;
        c.add(QString::fromLatin1(kolonna), db::Op::In, v);
        return c;
    }

    QString fails(const QString& nosaukums) { return HubaFailaTeksts(tmp.file(nosaukums)); }
    static QString izdruka(const QString& cels) { return HubaDarbgramata(cels); }
    static ::testing::AssertionResult golden(const QString& teksts, const char* vards) {
        return testlib::matchesGolden(teksts, QStringLiteral("tests/reports/atskzovade/golden/") +
                                                  QString::fromLatin1(vards));
    }
    double skaitlis(const QString& sql, const db::Params& p) {
        db::Query q(z.conn(), sql);
        q.setParams(p);
        q.open();
        return q.eof() ? 0.0 : q.field(0).asDouble();
    }

    // Zero until SetUp stores the generated keys. Tests use these instead of literal numbers,
    // since the keys come from the database.
    qint64 gar1 = 0, gar2 = 0, semikols = 0;
};

namespace {

// The orders report as the one-query-per-cell description builds it (empty selection): the lines of
// goods and the totals line, cell by cell.
QVector<QStringList> PasutijumuAtsauce(db::Connection& c, const HubaFailuPieprasijums& p) {
    // Binds a date as midnight of that day. BETWEEN includes both ends, so documents stored with a
    // plain date on the last day of the period still count.
    const auto diena = [](const QDate& d) { return db::Value(QDateTime(d, QTime(0, 0))); };
    const db::Params periods{{"DAT_NO", diena(p.no)}, {"DAT_LIDZ", diena(p.lidz)}};
    // Returns one number from the first row, or 0.0 when there is no row. A SUM without matches
    // still yields one row holding NULL, so that case passes through asDouble; the 0.0 branch
    // serves lookups such as the minimum, where a row may not exist.
    const auto viens = [&c](const QString& sql, const db::Params& pr, int lauks = 0) {
        db::Query q(c, sql);
        q.setParams(pr);
        q.open();
        return q.eof() ? 0.0 : q.field(lauks).asDouble();
    };
    // Reads name and key pairs into a vector in query order. That order becomes the column order,
    // so the list must not be sorted or reduced by name afterwards.
    const auto saraksts = [&c](const QString& sql, const db::Params& pr) {
        std::vector<std::pair<QString, qint64>> s;
        db::Query q(c, sql);
        q.setParams(pr);
        for (q.open(); !q.eof(); q.next())
            s.emplace_back(q.field(0).asString(), q.field(1).asInt64());
        return s;
    };
    // A client gets a column for a sale or a return in the period. Returns are looked at even when
    // p.atgriesana is off, so a client with nothing but returns keeps a column of zeros. The goods
    // are not tested for being active here, so a buyer of the wood alone gets a column too.
    const auto klienti = saraksts(
        "SELECT N_KLIENT.GNOS, N_KLIENT.ISN FROM N_KLIENT WHERE EXISTS (SELECT O_PAVOUT.ISKLIENT FROM "
        "O_PAVOUT, "
        "O_PRCOUT, N_KLPREC WHERE O_PAVOUT.ISKLIENT = N_KLIENT.ISN AND O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND "
        "O_PRCOUT.ISPRECE = N_KLPREC.ISN AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ UNION SELECT "
        "O_ATGPAV.ISKLIENT FROM O_ATGPAV, O_ATGPRC, N_KLPREC WHERE O_ATGPAV.ISKLIENT = N_KLIENT.ISN AND "
        "O_ATGPAV.ISN = O_ATGPRC.ISATGPAV AND O_ATGPRC.ISPRECE = N_KLPREC.ISN AND O_ATGPAV.DATUMS BETWEEN "
        ":DAT_NO AND :DAT_LIDZ) ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN",
        periods);
    // Sorting by name and then by key gives departments of the same name a fixed order. Without
    // the key their columns could swap between runs and the comparison would fail at random.
    const auto nodalas = saraksts("SELECT N_DEPART.GNOS, N_DEPART.ISN FROM N_DEPART ORDER BY N_DEPART.GNOS, "
                                  "N_DEPART.ISN",
                                  {});
    QVector<QStringList> rindas;
    // The column totals. The vector gets its size from the first goods line and again after the
    // loop, because without goods no line would ever size it.
    std::vector<double> kopa;
    // The inner join to N_PRGRUP drops goods without a group, and the NEAKTIVA test drops the
    // inactive ones. ISN breaks ties between equal articles, so the line order is repeatable.
    db::Query g(
        c, QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.GNOS, "
                          "N_KLPREC.NEWIEPCENA, N_KLPREC.SKKASTE, N_KLPREC.KOMENTARS, N_KLPREC.PARDCENA1, "
                          "N_KLPREC.PARDCENA2, N_KLPREC.PARDCENA3, N_KLPREC.PARDCENA4, N_KLPREC.PARDCENA5, "
                          "N_KLPREC.PARDCENA6, N_KLPREC.PARDCENA7, N_KLPREC.NODOKLIS FROM N_KLPREC, "
                          "N_PRGRUP WHERE N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND (N_KLPREC.NEAKTIVA IS "
                          "NULL OR N_KLPREC.NEAKTIVA='' OR N_KLPREC.NEAKTIVA='F') ORDER BY "
                          "N_KLPREC.ARTIKULS, N_KLPREC.ISN"));
    for (g.open(); !g.eof(); g.next()) {
        const qint64 prece = g.field(0).asInt64();
        QStringList l{g.field(1).asString(), g.field(2).asString(), g.field(3).asString()};
        // The newest receipt of the goods item in any department and at any date sets the purchase
        // price; the report's period plays no part here.
        db::Query ic(c,
                     QStringLiteral("SELECT O_PRECE.CENA, O_PRECE.ATLAIDE FROM O_PRECE, O_PAVADZ WHERE "
                                    "O_PRECE.ISPAVADZ = O_PAVADZ.ISN AND O_PRECE.ISPRECE = :ISPRECE ORDER BY "
                                    "O_PAVADZ.DAT_SANEM DESC"));
        ic.setParam(u"ISPRECE", prece);
        ic.open();
        const double cena = ic.eof() ? 0.0 : ic.field(0).asDouble();
        // A price of zero, from the receipt itself or because there is none, falls back to
        // NEWIEPCENA. The second field of ic is read only when the price is not zero, which
        // implies that a row is there. With 0.50 and ATLAIDE 5 the cell reads 0.525.
        l << core::formatFloat(u"0.000",
                               cena == 0 ? g.field(4).asDouble() : cena * (1 + ic.field(1).asDouble() / 100));
        const double nodoklis = g.field(14).asDouble();
        // Turns the seven sale prices into net ones by the goods item's own tax rate: 2.24 at 12
        // percent gives 2. They are written in shortest form, unlike the quantities, which get two
        // decimals.
        for (int i = 0; i < 7; ++i)
            l << core::shortestText(g.field(7 + i).asDouble() / (1 + nodoklis / 100));
        // The cells are appended in heading order: received per department, transferred in per
        // department, sold per client, three sales totals, then seven cells per department. With D
        // departments and K clients that is 9 × D + K + 3 values, the size used again for the
        // totals line. Moving a block shifts every column after it.
        std::vector<double> sk;
        for (const auto& n : nodalas) {
            db::Params pr{{"DAT_NO", diena(p.no)},
                          {"DAT_LIDZ", diena(p.lidz)},
                          {"ISNODALA", n.second},
                          {"ISPRECE", prece}};
            double s =
                viens("SELECT SUM(O_PRECE.DAUDZUMS) DAUDZUMS FROM O_PRECE, O_PAVADZ WHERE O_PRECE.ISPAVADZ = "
                      "O_PAVADZ.ISN AND O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ AND "
                      "O_PAVADZ.ISNODALA = :ISNODALA AND O_PRECE.ISPRECE = :ISPRECE",
                      pr);
            // When returns count, a client's return is added to what the department received here,
            // and is taken off that client's purchases further down. Both places hang on the same
            // flag and must change together.
            if (p.atgriesana)
                s += viens(
                    "SELECT SUM(O_ATGPRC.DAUDZUMS) DAUDZUMS FROM O_ATGPRC, O_ATGPAV WHERE O_ATGPRC.ISATGPAV "
                    "= O_ATGPAV.ISN AND O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND O_ATGPAV.ISNODALA "
                    "= :ISNODALA AND O_ATGPRC.ISPRECE = :ISPRECE",
                    pr);
            sk.push_back(s);
        }
        // Counts transfers by the receiving department, ISNODALAUZ, and does not subtract what was
        // sent on. Water into gar1 therefore shows 10 + 3 + 1 = 14.
        for (const auto& n : nodalas)
            sk.push_back(
                viens("SELECT SUM(O_PARPRC.DAUDZUMS) DAUDZUMS FROM O_PARPRC, O_PARPAV WHERE "
                      "O_PARPRC.ISPARVPAV = O_PARPAV.ISN AND O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ "
                      "AND O_PARPAV.ISNODALAUZ = :ISNODALA AND O_PARPRC.ISPRECE = :ISPRECE",
                      {{"DAT_NO", diena(p.no)},
                       {"DAT_LIDZ", diena(p.lidz)},
                       {"ISNODALA", n.second},
                       {"ISPRECE", prece}}));
        // Collected over the clients in the order quantity, cost, net amount, which is the order
        // of the three total columns. Note that the cost is the third field of the queries but the
        // second total.
        double realiz[3] = {0, 0, 0};
        for (const auto& k : klienti) {
            const db::Params pr{{"DAT_NO", diena(p.no)},
                                {"DAT_LIDZ", diena(p.lidz)},
                                {"ISKLIENT", k.second},
                                {"ISPRECE", prece}};
            // The net amount applies the line's surcharge and then the early-payment discount.
            // COALESCE matters because a NULL discount would make the whole product NULL, and SUM
            // would then skip the line's amount while still counting its quantity.
            const QString pard = QStringLiteral(
                "SELECT SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
                "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/"
                "100.00))*(1+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) BEZPVN, "
                "SUM(O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA) "
                "IEP_SUMMA FROM O_PRCOUT, O_PAVOUT WHERE O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN AND "
                "O_PAVOUT.DATUMS BETWEEN "
                ":DAT_NO AND :DAT_LIDZ AND O_PAVOUT.ISKLIENT = :ISKLIENT AND O_PRCOUT.ISPRECE = :ISPRECE");
            double d = viens(pard, pr, 0), b = viens(pard, pr, 1), i = viens(pard, pr, 2);
            // Returns reduce all three figures of the client. Their amount has the surcharge but
            // no early-payment factor, so a returned line can take off more or less than its sale
            // added.
            if (p.atgriesana) {
                const QString atg = QStringLiteral(
                    "SELECT SUM(O_ATGPRC.DAUDZUMS), "
                    "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+O_ATGPRC.PIECENOJ/100.00)) "
                    "BEZPVN, SUM(O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA) IEP_SUMMA FROM O_ATGPRC, O_ATGPAV "
                    "WHERE "
                    "O_ATGPRC.ISATGPAV = O_ATGPAV.ISN AND O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND "
                    "O_ATGPAV.ISKLIENT = :ISKLIENT AND O_ATGPRC.ISPRECE = :ISPRECE");
                d -= viens(atg, pr, 0);
                b -= viens(atg, pr, 1);
                i -= viens(atg, pr, 2);
            }
            sk.push_back(d);
            realiz[0] += d;
            realiz[1] += i;
            realiz[2] += b;
        }
        sk.insert(sk.end(), std::begin(realiz), std::end(realiz));
        for (const auto& n : nodalas) {
            // The stock is asked for with the last day of the report's period, while the orders
            // below run over pasutNo to pasutLidz. The two ranges are independent and can end on
            // different days.
            const double atl = ZovadeAtlikumsProc(c, nullptr, int(prece), int(n.second), p.lidz);
            const QString pas = QStringLiteral(
                "SELECT SUM(O_PASPRC.APSTIPRIN_DAUDZ) DAUDZUMS, SUM(O_PASPRC.ATKR_DAUDZ) ATKR_DAUDZ, "
                "SUM(O_PASPRC.APSTIPRIN_DAUDZ-O_PASPRC.ATKR_DAUDZ) NEATKRAUTAIS FROM O_PASPRC, O_PASPAV, "
                "N_KLIENT "
                "WHERE O_PASPRC.ISPASPAV = O_PASPAV.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND "
                "O_PASPAV.DATUMS "
                "BETWEEN :DAT_NO AND :DAT_LIDZ AND O_PASPAV.ISNODALA = :ISNODALA AND O_PASPRC.ISPRECE = "
                ":ISPRECE");
            const db::Params pr{{"DAT_NO", diena(p.pasutNo)},
                                {"DAT_LIDZ", diena(p.pasutLidz)},
                                {"ISNODALA", n.second},
                                {"ISPRECE", prece}};
            const double neatkr = viens(pas, pr, 2);
            // Seven cells: stock, approved, shipped, still to ship, stock left after shipping,
            // shortage, minimum. With a stock of 5 and 8 still to ship the stock left is -3 and
            // the shortage 3; with a stock of 10 they are 2 and 0, since the shortage is cut off
            // at zero.
            sk.insert(sk.end(),
                      {atl, viens(pas, pr, 0), viens(pas, pr, 1), neatkr, atl - neatkr,
                       std::max(0.0, neatkr - atl),
                       viens("SELECT O_MINIMUMI.DAUDZUMS FROM O_MINIMUMI WHERE O_MINIMUMI.ISPRECE = "
                             ":ISPRECE AND O_MINIMUMI.ISNODALA = :ISNODALA",
                             {{"ISPRECE", prece}, {"ISNODALA", n.second}})});
        }
        // The totals add the full values, not the cells as printed with two decimals, so a printed
        // total can differ by a cent from the sum of the printed cells. ParvietotsAtsauce works
        // the other way and rounds before adding.
        kopa.resize(sk.size(), 0.0);
        for (size_t i = 0; i < sk.size(); ++i) {
            l << core::formatFloat(u"0.00", sk[i]);
            kopa[i] += sk[i];
        }
        l << (g.field(5).isNull() ? QString() : core::shortestText(g.field(5).asDouble()))
          << g.field(6).asString();
        rindas << l;
    }
    // Eleven cells come before the numbers on a goods line: three texts, the purchase price and
    // seven sale prices. The word "Kopā" and ten empty cells put the totals under the same
    // headings.
    QStringList k{QStringLiteral("Kopā")};
    for (int i = 0; i < 10; ++i)
        k << QString();
    // Changes nothing when there were goods. Without any it creates the zeros, so the totals line
    // still has a number under each summed column.
    kopa.resize(9 * nodalas.size() + klienti.size() + 3, 0.0);
    for (double v : kopa)
        k << core::formatFloat(u"0.00", v);
    // Just one empty cell closes the totals line, where a goods line has two, box size and
    // comment. The totals line is therefore one cell shorter, which is why the width check in the
    // test leaves it out.
    rindas << (k << QString());
    return rindas;
}

} // namespace

// The orders report against the per-cell description, with returns counted and not, and its bytes against
// the golden files: two same-named departments get two column groups, a name with ";" is quoted in place.
TEST_F(HubaFailiTests, OrdersReportMatchesPerCellReference) {
    for (const bool atgriesana : {true, false}) {
        SCOPED_TRACE(atgriesana);
        HubaFailuPieprasijums p = pieprasijums();
        p.atgriesana = atgriesana;
        ui::RecordingProgress soli;
        const KlientuFailuRezultats r = PardAtskaitePasutijumiem(z.conn(), p, soli);
        const QString cels = tmp.file(QStringLiteral("PardAtskaitePasutijumiem.CSV"));
        EXPECT_EQ(r.zinojums, QStringLiteral("Izveidots fails ") + cels);
        EXPECT_EQ(soli.lines.last(), QStringLiteral("4 no 4")); // the wood is inactive
        const QString teksts = fails(QStringLiteral("PardAtskaitePasutijumiem.CSV"));
        EXPECT_TRUE(golden(teksts, atgriesana ? "pasutijumi_ar_atgriesanu.csv" : "pasutijumi.csv"));
        QString kluda;
        const QVector<QStringList> l = office::parseCsv(teksts, QLatin1Char(';'), &kluda);
        ASSERT_TRUE(kluda.isEmpty()) << kluda.toStdString();
        // The number of lines above the column heading, one more when returns are counted. The
        // heading itself is l[galvas], and the goods lines start right after it.
        const int galvas = atgriesana ? 6 : 5;
        const QVector<QStringList> atsauce = PasutijumuAtsauce(z.conn(), p);
        ASSERT_EQ(l.size(), galvas + 1 + atsauce.size());
        EXPECT_EQ(l.mid(galvas + 1), atsauce);
        // no cell shifts: a goods line has a cell under every heading (the heading ends in ";")
        for (const QStringList& x : l.mid(galvas + 1, atsauce.size() - 1))
            EXPECT_EQ(x.size(), l[galvas].size() - 1);
    }
}

// A user limited to the shop who may not see purchase prices: the shop's columns alone, its clients'
// purchases there alone, and "---" in the purchase price and cost columns and their total.
TEST_F(HubaFailiTests, OrdersReportForRestrictedUser) {
    // The same condition is given twice: nodalas is the choice made for the report,
    // lietotajaNodalas the limit set on the user. The moved sale below gives the buyer purchases
    // in both departments, so an unlimited client column would show in the golden file.
    HubaFailuPieprasijums p = pieprasijums();
    p.neraditIepCenu = true;
    p.nodalas = nodalasNosacijums("ISNODALA", {veikals});
    p.lietotajaNodalas = p.nodalas;
    // the buyer also bought water in the warehouse: that purchase is not the shop user's to see
    saglabat(
        QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT = %1 WHERE ISN = %2").arg(pircejs).arg(pzApstiprinata));
    PardAtskaitePasutijumiem(z.conn(), p);
    EXPECT_TRUE(golden(fails(QStringLiteral("PardAtskaitePasutijumiem.CSV")), "pasutijumi_ierobezots.csv"));
}

// Empty cases: no goods gives the heading and the totals line; no sale gives no client columns.
TEST_F(HubaFailiTests, OrdersReportEmptyCases) {
    HubaFailuPieprasijums p = pieprasijums();
    // No goods item has this key, so the loop over goods yields nothing. Index 7 is then the
    // totals line, after six lines of preamble and the heading.
    p.preces = nodalasNosacijums("ISPRECE", {999999});
    PardAtskaitePasutijumiem(z.conn(), p);
    QStringList l = fails(QStringLiteral("PardAtskaitePasutijumiem.CSV")).split(QLatin1Char('\n'));
    ASSERT_EQ(l.size(), 6 + 1 + 1 + 1); // the last "\n" gives an empty piece
    EXPECT_TRUE(l[7].startsWith(QStringLiteral("Kopā;;;;;;;;;;;0.00;0.00;"))) << l[7].toStdString();

    p = pieprasijums();
    p.no = QDate(2020, 1, 1);
    p.lidz = QDate(2020, 1, 31);
    PardAtskaitePasutijumiem(z.conn(), p);
    l = fails(QStringLiteral("PardAtskaitePasutijumiem.CSV")).split(QLatin1Char('\n'));
    EXPECT_TRUE(l[6].contains(QStringLiteral(";Pārv.uz-Veikals Cēsis;Realizācija kopā (gab);")));
    // l[8] is the second goods line. Its cells start with 11 fixed ones, then five departments
    // with a received and a transferred cell each, 10 in all, so the three sales totals follow
    // directly when there are no clients.
    EXPECT_EQ(l[8].split(QLatin1Char(';')).mid(11 + 10, 3),
              QStringList({QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00")}));
}

// More departments than a CSV file has columns for: the run stops before writing, naming the limit.
TEST_F(HubaFailiTests, TooManyColumnsStopBeforeWriting) {
    {
        db::SaveScope s(z.conn());
        // With the five departments already there this makes 115. The width is 11 fixed cells + 9
        // × 115 + 3 clients + 3 sales totals + 2 closing cells = 1054, the number in the message.
        // One more department or client in the fixture changes it.
        for (int i = 0; i < 110; ++i)
            exec(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('N%1')").arg(i));
        s.commit();
    }
    const KlientuFailuRezultats r = PardAtskaitePasutijumiem(z.conn(), pieprasijums());
    EXPECT_EQ(r.atteikums,
              QStringLiteral("Atlasei vajadzīgas 1054 kolonnas, bet CSV failā var būt ne vairāk kā "
                             "1000 kolonnu !!!\nSašauriniet nodaļu vai klientu atlasi."));
    EXPECT_TRUE(r.faili.isEmpty());
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("PardAtskaitePasutijumiem.CSV"))));
}

// The period statements read the period's documents through an index.
TEST_F(HubaFailiTests, PeriodQueriesReadThroughIndexes) {
    // The agent and user conditions are set so that the plans cover the statements with their
    // extra joins and filters. Only the plan is read and no statement runs, so the values bound in
    // the conditions need not match any row.
    HubaFailuPieprasijums p = pieprasijums();
    p.agenti = nodalasNosacijums("ISAGENTS", {1});
    p.lietotajaNodalas = nodalasNosacijums("ISNODALA", {nodala});
    // lines enough that reading a whole lines table costs more than the period's documents (the plan
    // of a table of a few rows reads it whole)
    {
        db::SaveScope s(z.conn());
        exec(QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 1); I = I + 1; "
                 "END END")
                 .arg(atgriezta)
                 .arg(udens));
        s.commit();
    }
    QStringList visi = PardAtskaitesVaicajumi(p) + ZovadeParvietotsVaicajumi(p);
    visi << SalesVaicajums(p) << ParvietotsXlsxVaicajums(ParvietotsPec::Grupam, p)
         << ParvietotsXlsxVaicajums(ParvietotsPec::Piegadatajiem, p);
    for (const QString& sql : visi) {
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        SCOPED_TRACE(plans.toStdString());
        // In a Firebird plan NATURAL after a table's name means that it is read from end to end.
        // Just the document and line tables are listed, since those grow with trade; small lists
        // such as the departments may be read whole.
        for (const char* tabula :
             {"O_PAVOUT NATURAL", "O_ATGPAV NATURAL", "O_PARPAV NATURAL", "O_PAVADZ NATURAL",
              "O_PASPAV NATURAL", "O_PRCOUT NATURAL", "O_PARPRC NATURAL", "O_PRECE NATURAL",
              "O_ATGPRC NATURAL", "O_PASPRC NATURAL"})
            EXPECT_FALSE(plans.contains(QLatin1String(tabula)));
    }
}

// The sales workbook over March: every line, the cost below a tenth of a cent as 0, an empty early-payment
// discount as none; lines whose goods or buyer row is missing are neither rows nor counted in the
// progress; choosing departments narrows it; a user without purchase prices sees "---".
TEST_F(HubaFailiTests, SalesWorkbook) {
    {
        db::SaveScope s(z.conn());
        // The key 999999 stands for a buyer, and below for a goods item, that has no row. These
        // three lines must change neither the rows nor the count, which stays "5 no 5"; a progress
        // total counted without the joins would show 8.
        const qint64 bezPircreja = pavadzime("11.03.2024", nodala, 999999, "F");
        rinda(bezPircreja, udens, 1, 1.00, 0.50);
        const qint64 bezPreces = pavadzime("12.03.2024", nodala, pircejs, "F");
        rinda(bezPreces, 999999, 1, 1.00, 0.50);
        rinda(bezPreces, 999999, 2, 1.00, 0.50);
        s.commit();
    }
    HubaFailuPieprasijums p = pieprasijums();
    ui::RecordingProgress soli;
    KlientuFailuRezultats r = SalesXLSX(z.conn(), p, soli);
    const QString cels = tmp.file(QStringLiteral("Sales.XLSX"));
    EXPECT_EQ(r.faili, QStringList{cels});
    EXPECT_TRUE(r.zinojums.isEmpty()); // the file is announced by nothing but the status bar
    EXPECT_EQ(soli.lines, QStringList{QStringLiteral("5 no 5")});
    EXPECT_EQ(soli.steps, 5);
    EXPECT_TRUE(golden(izdruka(cels), "sales.dump"));

    p.nodalas = nodalasNosacijums("ISNODALA", {veikals});
    p.neraditIepCenu = true;
    SalesXLSX(z.conn(), p);
    EXPECT_TRUE(golden(izdruka(cels), "sales_veikals_maskets.dump"));

    // no line in the period: no row and no progress
    QFile::remove(cels);
    p = pieprasijums();
    p.no = p.lidz = QDate(2020, 1, 1);
    // The recorder is replaced by a fresh one, otherwise the line from the first run would still
    // be in it and the check for no progress could not hold.
    soli = {};
    r = SalesXLSX(z.conn(), p, soli);
    EXPECT_TRUE(r.faili.isEmpty());
    EXPECT_TRUE(soli.lines.isEmpty());
}

namespace {

// The transferred goods file as the one-query-per-cell description builds it (empty selection): the
// department cells and totals of each goods line, and the three summary lines.
QVector<QStringList> ParvietotsAtsauce(db::Connection& c, const HubaFailuPieprasijums& p) {
    const auto diena = [](const QDate& d) { return db::Value(QDateTime(d, QTime(0, 0))); };
    // Reads two numbers without testing for a row. That holds only for sums without GROUP BY,
    // which return exactly one row even when nothing matches; a grouped query must not be passed
    // here.
    const auto divi = [&c](const QString& sql, const db::Params& pr) {
        db::Query q(c, sql);
        q.setParams(pr);
        q.open();
        return std::pair<double, double>(q.field(0).asDouble(), q.field(1).asDouble());
    };
    const auto summa = [](double v) { return core::shortestText(core::roundMoney(v)); };
    // Gives a as a percentage of b and does not test b, so each caller checks for a zero divisor
    // first and puts an empty cell or "0" in its place.
    const auto proc = [](double a, double b) { return core::formatFloat(u"0.00%", a / b * 100); };
    const QString a = QStringLiteral(
        "SELECT O_PARPRC.ISPRECE, O_PARPAV.ISNODALANO, N_DEPART.GNOS, SUM(O_PARPRC.DAUDZUMS), "
        "SUM(O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA*(1+O_PARPRC.NODOKLIS/100)) FROM O_PARPAV, O_PARPRC, "
        "N_DEPART, "
        "N_PRGRUP, N_KLPREC WHERE O_PARPAV.ISN = O_PARPRC.ISPARVPAV AND O_PARPAV.ISNODALANO = N_DEPART.ISN "
        "AND "
        "O_PARPRC.ISPRECE = N_KLPREC.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND O_PARPAV.DATUMS BETWEEN "
        ":DAT_NO "
        "and :DAT_LIDZ GROUP BY N_PRGRUP.GRUPKOD, N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, "
        "O_PARPAV.ISNODALANO, O_PARPRC.ISPRECE, N_DEPART.GNOS ");
    const db::Params periods{{"DAT_NO", diena(p.no)}, {"DAT_LIDZ", diena(p.lidz)}};
    // One sending department: what it sold in the period, and what it received and sent on, summed
    // over the goods lines. The last three start at zero and grow in the second query's loop.
    struct Vieta {
        qint64 isn;
        double pardD, pardS, san = 0, parvD = 0, parvS = 0;
    };
    std::vector<Vieta> vietas;
    // Sorts by the third and second selected columns, department name and then key, which fixes
    // the order of the column groups. A department comes back once for each goods item it sent, so
    // the repeats are skipped and the first place is kept.
    db::Query q1(c, a + QStringLiteral("ORDER BY 3, 2"));
    q1.setParams(periods);
    for (q1.open(); !q1.eof(); q1.next()) {
        const qint64 d = q1.field(1).asInt64();
        if (std::any_of(vietas.begin(), vietas.end(), [d](const Vieta& s) { return s.isn == d; })) continue;
        const auto b =
            divi("SELECT SUM(O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/100.00)*(1+"
                 "O_PRCOUT.NODOKLIS/100.00)) PARD_SUMMA, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS FROM O_PAVOUT, "
                 "O_PRCOUT, N_PRGRUP, N_KLPREC WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND "
                 "O_PRCOUT.ISPRECE = N_KLPREC.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND "
                 "O_PAVOUT.ISNODALA = :ISNODALA AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ",
                 {{"DAT_NO", diena(p.no)}, {"DAT_LIDZ", diena(p.lidz)}, {"ISNODALA", d}});
        // The query returns the amount first and the quantity second, while the struct holds the
        // quantity first, hence the crossed order. The sales cover all grouped goods of the
        // department, not just those that were transferred.
        vietas.push_back({d, b.second, b.first});
    }
    QVector<QStringList> rindas;
    // The goods key in the sort keeps the rows of one item together even when two items share
    // group, article and name. The loop below detects a new item by the change of key, so split
    // rows would give one item two lines.
    db::Query q2(c, a + QStringLiteral("ORDER BY N_PRGRUP.GRUPKOD, N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, "
                                       "N_KLPREC.GNOS, 1, 3, 2"));
    q2.setParams(periods);
    qint64 ieprieksa = -1;
    double parvD = 0, parvS = 0, sanemts = 0;
    QStringList l;
    // Finishes a goods line: the four totals go in front of the department cells already gathered
    // in l, then the sums and l are cleared for the next item. It must run before the new item's
    // cells are added, and once more after the loop for the last item.
    const auto aizvert = [&] {
        rindas << (QStringList{summa(parvD), summa(parvS), summa(sanemts),
                               sanemts != 0 ? proc(parvS, sanemts) : QString()} +
                   l);
        parvD = parvS = sanemts = 0;
        l.clear();
    };
    for (q2.open(); !q2.eof(); q2.next()) {
        const qint64 prece = q2.field(0).asInt64();
        if (prece != ieprieksa && ieprieksa != -1) aizvert();
        if (prece != ieprieksa) {
            // On an item's first row the cells of every sending department are built, also of
            // those that did not send this item, so all lines have the same width.
            for (Vieta& s : vietas) {
                const db::Params pr{{"DAT_NO", diena(p.no)},
                                    {"DAT_LIDZ", diena(p.lidz)},
                                    {"ISNODALA", s.isn},
                                    {"ISPRECE", prece}};
                const double e =
                    divi("SELECT SUM(O_PRECE.PARD_CENA*O_PRECE.DAUDZUMS) PARD_SUMMA, 0 FROM O_PAVADZ, "
                         "O_PRECE WHERE O_PAVADZ.ISN = O_PRECE.ISPAVADZ AND O_PAVADZ.ISNODALA = "
                         ":ISNODALA AND O_PRECE.ISPRECE = :ISPRECE AND O_PAVADZ.DAT_SANEM BETWEEN "
                         ":DAT_NO AND :DAT_LIDZ",
                         pr)
                        .first;
                const QString cd = QStringLiteral(
                    "SELECT SUM(O_PARPRC.DAUDZUMS) DAUDZUMS, SUM(O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA*(1+"
                    "O_PARPRC.NODOKLIS/100.00)) PARD_SUMMA FROM O_PARPAV, O_PARPRC WHERE O_PARPAV.ISN = "
                    "O_PARPRC.ISPARVPAV AND O_PARPAV.%1 = :ISNODALA AND O_PARPRC.ISPRECE = :ISPRECE AND "
                    "O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
                const double dd = divi(cd.arg(QStringLiteral("ISNODALAUZ")), pr).second;
                const auto cc = divi(cd.arg(QStringLiteral("ISNODALANO")), pr);
                // Received means transfers in plus receipts from suppliers. Transfers count with
                // tax and receipts as sale price times quantity: the 5 of water that gar2 sends to
                // nodala add 5 × 1.00 × 1.21 = 6.05.
                const double san = dd + e;
                l << summa(cc.first) << summa(cc.second) << summa(san)
                  << (cc.second != 0 && san != 0 ? proc(cc.second, san) : QString());
                sanemts += san;
                // The summary adds amounts already rounded to money, so it agrees with the
                // department cells above it. The line's own received total, sanemts, adds the
                // unrounded amounts and is rounded only when printed.
                s.san += core::roundMoney(san);
                s.parvS += core::roundMoney(cc.second);
                s.parvD += core::roundMoney(cc.first);
            }
        }
        // Stands outside the block above because each row is one sending department, and the
        // line's totals need all of them, not just the first.
        parvD += core::roundMoney(q2.field(3).asDouble());
        parvS += core::roundMoney(q2.field(4).asDouble());
        ieprieksa = prece;
    }
    // Without any transfer ieprieksa is still -1 and no goods line is written; the three summary
    // lines follow all the same.
    if (ieprieksa != -1) aizvert();
    double td = 0, ts = 0, tsan = 0, pd = 0, ps = 0;
    QStringList kopa, realiz, procenti;
    for (const Vieta& s : vietas) {
        kopa << summa(s.parvD) << summa(s.parvS) << summa(s.san)
             << (s.san != 0 ? proc(s.parvS, s.san) : QString());
        // The sales line has nothing to set against received goods, so that column holds a fixed
        // "0" and the percentage stays empty. The line below it gives the transferred quantity and
        // amount as a share of the sold ones, with "0" where nothing was sold.
        realiz << summa(s.pardD) << summa(s.pardS) << QStringLiteral("0") << QString();
        procenti << (s.pardD != 0 ? proc(s.parvD, s.pardD) : QStringLiteral("0"))
                 << (s.pardS != 0 ? proc(s.parvS, s.pardS) : QStringLiteral("0")) << QStringLiteral("0")
                 << QString();
        td += s.parvD;
        ts += s.parvS;
        tsan += s.san;
        pd += s.pardD;
        ps += s.pardS;
    }
    rindas << (QStringList{summa(td), summa(ts), summa(tsan), tsan != 0 ? proc(ts, tsan) : QString()} + kopa);
    rindas << (QStringList{summa(pd), summa(ps), QStringLiteral("0"), QString()} + realiz);
    rindas << (QStringList{pd != 0 ? proc(td, pd) : QStringLiteral("0"),
                           ps != 0 ? proc(ts, ps) : QStringLiteral("0"), QStringLiteral("0"), QString()} +
               procenti);
    return rindas;
}

} // namespace

// The transferred goods file against the per-cell description and its golden bytes: a goods line per item
// with every sending department's cells, the same-named departments apart by their keys, the cancelled
// transfer's cost empty, the summary lines; a user without purchase prices sees "---".
TEST_F(HubaFailiTests, TransferredGoodsByDepartmentsFile) {
    HubaFailuPieprasijums p = pieprasijums();
    const KlientuFailuRezultats r = ZovadeParvietotsCSV(z.conn(), p);
    const QString cels = tmp.file(QStringLiteral("ZovadeParvietots.csv"));
    EXPECT_EQ(r.zinojums, QStringLiteral("Fails ") + cels + QStringLiteral(" izveidots"));
    const QString teksts = fails(QStringLiteral("ZovadeParvietots.csv"));
    EXPECT_TRUE(golden(teksts, "parvietots.csv"));
    const QVector<QStringList> l = office::parseCsv(teksts);
    QVector<QStringList> skaitli;
    // Drops the heading, and from each line the seven descriptive columns that ParvietotsAtsauce
    // does not build. Those seven are covered by the golden file alone.
    for (const QStringList& x : l.mid(1))
        skaitli << x.mid(7);
    EXPECT_EQ(skaitli, ParvietotsAtsauce(z.conn(), p));

    p.neraditIepCenu = true;
    ZovadeParvietotsCSV(z.conn(), p);
    const QVector<QStringList> m = office::parseCsv(fails(QStringLiteral("ZovadeParvietots.csv")));
    // Skips the heading and the three summary lines at the end, so only goods lines are looked at.
    // Column 6 is the purchase price.
    for (int i = 1; i < m.size() - 3; ++i)
        EXPECT_EQ(m[i][6], QStringLiteral("---"));
}

// No transfer in the period: the fixed columns and the three summary lines; the group and supplier files
// get no line and still say so.
// Stopped while its rows are read, each file run throws the stop and leaves no file behind.
TEST_F(HubaFailiTests, AStopLeavesNoFile) {
    const struct {
        const char* fails;
        std::function<void(ui::IProgress&)> darbs;
    } gadijumi[] = {
        {"PardAtskaitePasutijumiem.CSV",
         [&](ui::IProgress& g) { PardAtskaitePasutijumiem(z.conn(), pieprasijums(), g); }},
        {"Sales.XLSX", [&](ui::IProgress& g) { SalesXLSX(z.conn(), pieprasijums(), g); }},
        {"ZovadeParvietots.csv", [&](ui::IProgress& g) { ZovadeParvietotsCSV(z.conn(), pieprasijums(), g); }},
        {"PrGrupasParvietots.XLSX",
         [&](ui::IProgress& g) { ParvietotsXLSX(z.conn(), ParvietotsPec::Grupam, pieprasijums(), g); }}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.fails);
        ui::RecordingProgress stop;
        // Asks for the stop at the first chance, while the run is under way. The stop has to reach
        // the caller as core::Cancelled; a run that caught it and returned a result would fail the
        // test.
        stop.cancelAfter = 1;
        EXPECT_THROW(g.darbs(stop), core::Cancelled);
        EXPECT_FALSE(QFile::exists(tmp.file(QString::fromLatin1(g.fails))));
    }
}

TEST_F(HubaFailiTests, NoTransferInPeriod) {
    HubaFailuPieprasijums p = pieprasijums();
    p.no = p.lidz = QDate(2020, 1, 1);
    ZovadeParvietotsCSV(z.conn(), p);
    // The department columns come from the transfers, so without any the heading ends after the
    // seven fixed and four total columns. In the summary lines the first "0" belongs to the
    // purchase price column and the empty last cell to the percentage.
    EXPECT_EQ(fails(QStringLiteral("ZovadeParvietots.csv")),
              QStringLiteral(
                  "Preču_Grupas_Nr;Preču_Grupa;Artikuls;Nosaukums;Piegādātājs;Mērvienība;Iep_cena_bez_PVN;"
                  "KOPĀ_Pārv_Daudzums;KOPĀ_Pārv_Pārd_Summa;KOPĀ_Saņemts_Pārd_Summa;"
                  "Pārvietots_Saņemts_Procenti\n;;;KOPĀ atskaitē;;;0;0;0;0;\n"
                  ";;;Realizācija laika periodā;;;0;0;0;0;\n;;;Procenti;;;0;0;0;0;\n"));
    const KlientuFailuRezultats r = ParvietotsXLSX(z.conn(), ParvietotsPec::Grupam, p);
    EXPECT_TRUE(r.faili.isEmpty());
    EXPECT_EQ(r.zinojums, QStringLiteral("Fails ") + tmp.file(QStringLiteral("PrGrupasParvietots.XLSX")) +
                              QStringLiteral(" izveidots"));
}

// The group and supplier workbooks: a line per key with its departments' pairs, the goods without a group
// code or supplier on a line of their own, the same-named departments apart by their keys.
TEST_F(HubaFailiTests, TransferredGoodsByGroupsAndSuppliers) {
    const struct {
        ParvietotsPec pec;
        const char *fails, *golden;
    } gadijumi[] = {
        {ParvietotsPec::Grupam, "PrGrupasParvietots.XLSX", "parvietots_grupas.dump"},
        {ParvietotsPec::Piegadatajiem, "PiegadatajiParvietots.XLSX", "parvietots_piegadataji.dump"}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.fails);
        ui::RecordingProgress soli;
        const KlientuFailuRezultats r = ParvietotsXLSX(z.conn(), g.pec, pieprasijums(), soli);
        const QString cels = tmp.file(QString::fromLatin1(g.fails));
        EXPECT_EQ(r.faili, QStringList{cels});
        EXPECT_EQ(r.zinojums, QStringLiteral("Fails ") + cels + QStringLiteral(" izveidots"));
        EXPECT_TRUE(soli.lines.last().startsWith(QStringLiteral("Ieraksts :")));
        EXPECT_TRUE(golden(izdruka(cels), g.golden));
    }
    // choosing the receiving departments: the transfer into the warehouse is left out
    HubaFailuPieprasijums p = pieprasijums();
    // The condition is on the receiving side, so beside the transfer from gar2 to nodala it also
    // leaves out the bread that gar1 sent to the shop. Senders whose goods all went elsewhere lose
    // their columns too.
    p.nodalasUz = nodalasNosacijums("ISNODALAUZ", {gar1});
    ParvietotsXLSX(z.conn(), ParvietotsPec::Grupam, p);
    EXPECT_TRUE(
        golden(izdruka(tmp.file(QStringLiteral("PrGrupasParvietots.XLSX"))), "parvietots_grupas_uz.dump"));
}

namespace {

// A balances template: one table row repeated per query row.
void TekAtlikSablons(const QString& cels) {
    // The "[" in the first cell and the "]" in the last enclose the part that is repeated for each
    // row. The field names have to match those in FWordDati, and the angle brackets are escaped
    // because they are text inside XML.
    QString rinda = QStringLiteral("<w:tr>");
    for (const char* lauks :
         {"[<NODALA>", "<PRECE>", "<ARTIKULS>", "<MERVIENIBA>", "<DAUDZUMS>", "<PARDCENA>", "<PARDCENABEZ>",
          "<PRGRUPA>", "<Iepakojumi>", "<RindSumBezPVN>", "<RindPVNSumma>", "<RindKopSumma>]"})
        rinda += QStringLiteral("<w:tc><w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p></w:tc>")
                     .arg(QString::fromLatin1(lauks).toHtmlEscaped());
    testlib::makeDocx(cels,
                      QStringLiteral("<w:p><w:r><w:t>Tekošie atlikumi</w:t></w:r></w:p><w:tbl>") + rinda +
                          QStringLiteral("</w:tr></w:tbl>"),
                      QString(), QString());
}

} // namespace

// The current balances rows: a row per goods item and department, zero stock rows left out before summing
// (+5 and -5 give 0), the chosen article and price columns, the packages and line amounts; the approval
// choice; and the filled document against its golden text.
TEST_F(HubaFailiTests, CurrentBalancesDocument) {
    {
        db::SaveScope s(z.conn());
        // The base fixture's balances would add to the sums below, so the table is emptied first
        // and the expected rows depend on this list alone.
        exec("DELETE FROM O_TEKATLIK");
        const struct {
            qint64 prece, nodala;
            const char* nelegaliz;
            double atlikums;
        } atlikumi[] = {{udens, nodala, "F", 5},  {udens, nodala, "T", -5}, {udens, veikals, "F", 30},
                        {udens, veikals, "T", 0}, {maize, nodala, "T", 2},  {koks, veikals, "F", -1}};
        for (const auto& a : atlikumi)
            exec(QStringLiteral(
                     "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, "
                     "'%3', %4)")
                     .arg(a.prece)
                     .arg(a.nodala)
                     .arg(QString::fromLatin1(a.nelegaliz))
                     .arg(a.atlikums));
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3 = 'U3', PARDCENA16 = 12.1 WHERE ISN = %1")
                 .arg(udens));
        s.commit();
    }
    HubaFailuPieprasijums p = pieprasijums();
    // Selects PARDCENA16 and ARTIKULS3, which only the water has filled in above. The bread and
    // the wood show how a goods item without that price or article comes out.
    p.cenasNr = 16;
    p.artikulaNr = 3;
    const FWordDati d = TekAtlikumiDOC(z.conn(), p);
    EXPECT_EQ(d.lauki, QStringList({"ISPRECE", "PRECE", "ARTIKULS", "MERVIENIBA", "DAUDZUMS", "PARDCENA",
                                    "PARDCENABEZ", "PRGRUPA", "SKKASTE", "NODOKLIS", "NODALA", "Iepakojumi",
                                    "RindSumBezPVN", "RindPVNSumma", "RindKopSumma"}));
    QStringList rindas;
    for (const QVector<QVariant>& r : d.rindas) {
        QStringList c;
        // Picks the cells by their position in d.lauki: department, goods, article, quantity, the
        // two prices, packages and the three amounts. A field inserted in the middle of that list
        // moves these numbers.
        for (int i : {10, 1, 2, 4, 5, 6, 11, 12, 13, 14})
            c << (r[i].typeId() == QMetaType::Double ? core::shortestText(r[i].toDouble()) : r[i].toString());
        rindas << c.join(QLatin1Char('|'));
    }
    // The row order is not part of what is checked, so the texts are sorted before comparing. For
    // the shop's water 12.1 / 1.21 = 10 net, 30 / 12 = 2.50 packages, 30 × 10 = 300 net, and 363
    // with tax leaves 63 of tax. The warehouse's water stays as a row with 0, because its +5 and
    // -5 are each not zero.
    rindas.sort();
    // a goods item without that sale price has none, and no package without a box size
    EXPECT_EQ(rindas, QStringList({"Noliktava Rīga|Maize||2||||0|0|0",
                                   "Noliktava Rīga|Ūdens 0,5 l|U3|0|12.1|10| 0.00x12.00|0|0|0",
                                   "Veikals Cēsis|Kokmateriāli||-1||||0|0|0",
                                   "Veikals Cēsis|Ūdens 0,5 l|U3|30|12.1|10| 2.50x12.00|300|63|363"}));

    // Choice 2 keeps the rows marked "T". The shop's water row with that mark has a balance of 0
    // and is left out, otherwise there would be three.
    p.apstiprinasana = 2;
    EXPECT_EQ(TekAtlikumiDOC(z.conn(), p).rindas.size(), 2); // the water's -5 and the bread's 2

    p.apstiprinasana = 0;
    const QString sablons = tmp.file(QStringLiteral("TekAtlik.docx"));
    TekAtlikSablons(sablons);
    std::vector<QString> atvertie;
    const auto ieprieksejais = TFWord::AtvertFailu;
    static std::vector<QString>* atv = nullptr;
    // The replacement below captures nothing and reaches the local vector through this static
    // pointer. It is assigned separately because a static's initialiser runs only once, and a
    // repeated run of the test would otherwise write to a vector that is gone.
    atv = &atvertie;
    TFWord::AtvertFailu = [](const QString& c) {
        atv->push_back(c);
        return true;
    };
    TFWord w;
    w.DecimalaAtdalitajs = QLatin1Char('.');
    const QString cels = w.MakeDOC(sablons, QString(), TekAtlikumiDOC(z.conn(), p));
    // The hook is put back before the first ASSERT, which leaves the function on failure.
    // Otherwise later tests would call a replacement that writes into a destroyed vector.
    TFWord::AtvertFailu = ieprieksejais;
    ASSERT_FALSE(cels.isEmpty());
    EXPECT_EQ(atvertie, std::vector<QString>{cels});
    QByteArray xml;
    ASSERT_TRUE(proc::zipReadEntry(cels, QStringLiteral("word/document.xml"), xml));
    // Each table row is put on its own line in the compared text only, so a difference from the
    // golden file points to a row and not to one very long line.
    EXPECT_TRUE(golden(QString::fromUtf8(xml).replace(QStringLiteral("<w:tr>"), QStringLiteral("\n<w:tr>")),
                       "tekatlik_document.xml"));
}
