// The goods list's department stock columns, the other windows' stock per department and the reports
// of clients' debts, recounted from the document lines of the generated firm (and of the demonstration
// firm) and compared as the clerk reads them.
#include "Klasifikatori/preces/IzrakstSarakstsDati.h"
#include "Klasifikatori/preces/N_klprecSarakstsForm.h"
#include "Klasifikatori/preces/N_klprecSarakstsViewSetupForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/TekAtlikPaNodalam.h"
#include "app/DatuModulis.h"
#include "app/MainForm.h"
#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "platform/core/CodePage.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/atskzovade/HubaFaili.h"
#include "reports/atskzovade/PardAtskaitePasutijumiem.h"
#include "reports/atskzovade/TekAtlikDoc.h"
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PrNorPircSummariForm.h"
#include "reports/clients/PrNorekinsArPircForm.h"
#include "reports/goods/PrRealizPaNodalamQuorvelForm.h"
#include "reports/payment-reports/Paradnieki.h"
#include "reports/payment-reports/PrApmaksaPaVeidiemForm.h"
#include "reports/payment-reports/PrPlanApmaksForm.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"
#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "tests/saskana/SaskanasFirma.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <cmath>
#include <set>

using namespace saskana;

namespace {

double lasitSkaitli(const QString& t) {
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}

// Holds the recount that the checks below compare with. SetUp puts the firm's data in place and
// reads its documents into p; the test body then fills beigas from p and calls the checks one
// after another. The checks read beigas through tekosais, so a check called before it is filled
// would expect zero stock everywhere.
class SarakstuSaskana : public LoguFirma {
protected:
    // The order matters: p.lasit reads what sagatavot has put into the database. Documents added
    // after this point are unknown to p and would show as differences in the reports.
    void SetUp() override {
        Firma::SetUp();
        sagatavot();
        p.lasit(c());
    }
    // The one step that differs between the two fixtures. An override has to leave complete data
    // behind, as the recount is read straight after it.
    virtual void sagatavot() { generet(); }
    // Maps a printed name back to its key, since the reports show names and the recount works with
    // keys. Names are trimmed on this side, so callers trim the printed text too. If two rows
    // share a name, the one read last wins. The table name goes into the SQL text as it is, so
    // pass fixed names only.
    std::map<QString, int> pecNosaukuma(const char* tabula) {
        std::map<QString, int> r;
        db::Query q(c(), QStringLiteral("SELECT GNOS, ISN FROM %1").arg(QLatin1String(tabula)));
        for (q.open(); !q.eof(); q.next())
            r[q.field(0).asString().trimmed()] = q.field(1).asInt();
        return r;
    }
    // A goods item that never moved in a department has no entry in beigas, and its stock counts
    // as 0. The lookup uses find so that asking does not add entries to the map that the checks
    // loop over.
    double tekosais(int prece, int nodala) const {
        const auto i = beigas.find({prece, nodala});
        return i == beigas.end() ? 0.0 : i->second;
    }
    // The checks are void members because the ASSERT macros return from the function they stand
    // in. A failed ASSERT therefore ends that one check, and the test body goes on to the next.
    void PrecuSarakstaNodalas();
    void NodaluAtlikumi();
    void PlanotasApmaksas();
    void NodaluAtlikumuAtskaites();
    void SalidzinasanasAkti();

    Parskaitijums p;
    // Stock by goods item and department after the last movement. The test body sets it before the
    // first check.
    std::map<Vieta, double> beigas;
};

// Runs the same checks on the demonstration data. Its size is not under this test's control, so
// the checks skip their minimum counts when demo is set and mostly ask just that something was
// compared.
class DemoSarakstuSaskana : public SarakstuSaskana {
protected:
    void sagatavot() override { demonstracija(); }
};

// The goods list opened from the goods window's menu with every stock column ticked in its field
// choice, over the departments the goods window shows: each "Atlikums-N" column is the N-th chosen
// department's current stock, the total column their sum.
void SarakstuSaskana::PrecuSarakstaNodalas() {
    auto* preces = atvert<Tn_klprec>(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    // the departments in the order of their keys, from the second on: a column that read the first
    // department would show another's figure
    QList<int> izveletas = nodalas.mid(0, 5);
    // With a single department the total column would equal the first column, and a mix-up between
    // departments could not show.
    ASSERT_GE(izveletas.size(), 2);
    QStringList atslegas;
    for (int n : izveletas)
        atslegas << QString::number(n);
    // The window takes the keys as one text with a comma after each, the last one included:
    // departments 2, 3 and 4 become "2,3,4,".
    preces->AtlasitasNodalas = atslegas.join(QLatin1Char(',')) + QLatin1Char(',');
    // The choice is assigned directly to the window's member, so the list is refreshed here before
    // the next window is opened from its menu.
    preces->AtjaunotPrecuSarakstu();
    auto* izvelne = qobject_cast<QMenuBar*>(preces->layout()->menuBar());
    ASSERT_TRUE(izvelne);
    auto* w = dynamic_cast<Tn_klprecSaraksts*>(klerks->openFromMenu(
        izvelne, {QStringLiteral("Atskaites"), QStringLiteral("Datu labošana saraksta formā")}));
    ASSERT_TRUE(w);
    testlib::showAndSettle(w);
    testlib::Window saraksts = klerks->on(w);
    // The steps for the field choice dialog are handed over before the Kolonnas button is pressed
    // below, because the dialog has to be served while that press is still going on.
    klerks->inDialog([](testlib::Window& d) {
        d.tickItem(QStringLiteral("Atlikums kopējais"), true);
        for (int i = 1; i <= 5; ++i)
            d.tickItem(QStringLiteral("Atlikums-%1").arg(i), true);
        d.press(QStringLiteral("btClose"));
    });
    saraksts.press(QStringLiteral("Kolonnas"));
    const QString grid = QStringLiteral("grdn_klprecSaraksts");
    const std::map<QString, int> vardi = pecNosaukuma("N_KLPREC");
    QStringList atskiras;
    int salidzinatas = 0;
    for (int i = 0; i < saraksts.rows(grid); ++i) {
        const auto prece = vardi.find(saraksts.cell(i, QStringLiteral("GNOS"), grid).trimmed());
        // A row whose name is not in the goods table is passed over without a difference. The
        // count of compared cells at the end keeps the check from passing when no row matches.
        if (prece == vardi.end()) continue;
        double kopa = 0;
        for (int k = 0; k < 5; ++k) {
            // There are always five stock columns, but perhaps fewer departments. With three
            // chosen, columns 4 and 5 must read as zero.
            const double gaida = k < izveletas.size() ? tekosais(prece->second, izveletas[k]) : 0.0;
            kopa += gaida;
            const QString t = saraksts.cell(i, QStringLiteral("ATLIKUMS_%1").arg(k + 1), grid);
            ++salidzinatas;
            // Quantities are compared to three decimals, so half of the last one is allowed. The
            // list stops at ten differences to keep the failure message readable; a single one is
            // enough to fail the check.
            if (std::abs(lasitSkaitli(t) - gaida) > 0.0005 && atskiras.size() < 10)
                atskiras << QStringLiteral("%1 Atlikums-%2: %3 pret %4")
                                .arg(prece->first)
                                .arg(k + 1)
                                .arg(teksts(gaida), t.trimmed());
        }
        // The total is compared with the sum of the expected figures, not of the printed ones, so
        // an error in one department's column does not hide an error in the total.
        const QString t = saraksts.cell(i, QStringLiteral("ATLIKUMS_KOP"), grid);
        if (std::abs(lasitSkaitli(t) - kopa) > 0.0005 && atskiras.size() < 10)
            atskiras << QStringLiteral("%1 Atlikums kopējais: %2 pret %3")
                            .arg(prece->first, teksts(kopa), t.trimmed());
    }
    // Each matched row adds five cells, so 250 means at least 50 goods items were found in the
    // list.
    if (!demo) EXPECT_GE(salidzinatas, 250);
    EXPECT_GT(salidzinatas, 0);
    EXPECT_EQ(atskiras, QStringList()) << "the goods list's department columns";
    w->close();
    preces->close();
}

// "Tekošie atlikumi pa nodaļām" of every tenth goods item: a row per department with its current stock
// and their sum.
void SarakstuSaskana::NodaluAtlikumi() {
    const std::map<QString, int> nodaluVardi = pecNosaukuma("N_DEPART");
    QStringList atskiras;
    for (int prece : izlase()) {
        const TekAtlikumiPaNodalam a = IeladetTekAtlikumusPaNodalam(c(), prece);
        std::map<int, double> ir;
        for (const TekAtlikumiPaNodalam::Rinda& r : a.rindas) {
            const auto n = nodaluVardi.find(r.nodala.trimmed());
            ASSERT_NE(n, nodaluVardi.end()) << r.nodala.toStdString();
            // Rows are added up, so a department listed twice is compared by its sum. Departments
            // missing from the result read as 0 in the loop below.
            ir[n->second] += r.atlikums;
        }
        double kopa = 0;
        for (int n : nodalas) {
            kopa += tekosais(prece, n);
            if (std::abs(ir[n] - tekosais(prece, n)) > 0.0005 && atskiras.size() < 10)
                atskiras << QStringLiteral("%1/%2: %3 pret %4")
                                .arg(prece)
                                .arg(n)
                                .arg(teksts(tekosais(prece, n)), teksts(ir[n]));
        }
        // The total also catches a row for a department outside nodalas: the loop above never
        // looks at such a row, but its stock would be part of summa().
        EXPECT_NEAR(a.summa(), kopa, 0.0005) << prece;
    }
    EXPECT_EQ(atskiras, QStringList()) << "TekAtlikumiPaNodalam";

    // the goods picker of a sales document: each goods item's current stock in the document's department
    // (the empty department 1 lists every department's)
    for (int n : nodalas) {
        if (n <= 1) continue;
        IzrakstSarakstaFiltrs f;
        f.NodalaISN = n;
        const IzrakstSarakstaSql sql = IzrakstSarakstaVaicajums(c(), f);
        db::Query q(c(), sql.sql);
        q.setParams(sql.params);
        std::map<int, double> ir;
        for (q.open(); !q.eof(); q.next())
            ir[q.field(u"ISN").asInt()] = q.field(u"ATLIKUMS").asDouble();
        QStringList izvelesAtskiras;
        // The comparison runs both ways. This pass finds stock that the picker leaves out or shows
        // wrongly; looking up a missing item adds it to ir with 0.
        for (const auto& [v, x] : beigas)
            if (v.second == n && std::abs(ir[v.first] - x) > 0.0005 && izvelesAtskiras.size() < 10)
                izvelesAtskiras
                    << QStringLiteral("%1: %2 pret %3").arg(v.first).arg(teksts(x), teksts(ir[v.first]));
        // The second pass starts from the picker's rows and finds goods that the recount has no
        // stock for. An item already found wrong above is listed again here, so one wrong figure
        // can take two of the ten places.
        for (const auto& [prece, x] : ir)
            if (std::abs(tekosais(prece, n) - x) > 0.0005 && izvelesAtskiras.size() < 10)
                izvelesAtskiras
                    << QStringLiteral("%1: %2 pret %3").arg(prece).arg(teksts(tekosais(prece, n)), teksts(x));
        EXPECT_EQ(izvelesAtskiras, QStringList()) << "IzrakstSarakstaVaicajums, department " << n;
    }
}

// The planned payments of the received and of the issued waybills over the whole history: each client's
// footer is its waybills' unpaid rest, clients with an agent and without one alike.
void SarakstuSaskana::PlanotasApmaksas() {
    // part of the buyers and suppliers get an agent on their card
    const int agents = int(db::insertReturning(
        c(), QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents Saskaņa') RETURNING ISN"), {}));
    // Clients whose key divides by three get the agent: 3, 6 and 9 do, 4 and 5 do not. The count
    // of expected clients with an agent further down uses the same rule, so change both together.
    db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET ISKLAGENTS = %1 WHERE MOD(ISN, 3) = 0").arg(agents))
        .exec();
    commit();
    // The report periods are taken from the waybills themselves, so the whole history is covered
    // whatever dates the data has.
    QDate pirma, pedeja;
    for (const Parskaitijums::Pavadzime& d : p.pavadzimes) {
        if (!pirma.isValid() || d.datums < pirma) pirma = d.datums;
        if (!pedeja.isValid() || d.datums > pedeja) pedeja = d.datums;
    }
    ASSERT_TRUE(pirma.isValid());
    const std::map<QString, int> vardi = pecNosaukuma("N_KLIENT");
    // Side 1 is the waybills received from suppliers, side 2 those issued to buyers. The same
    // numbers are the first part of the keys in p.apmaksats and p.samaksats.
    for (int puse : {1, 2}) {
        SCOPED_TRACE(puse);
        std::map<int, qint64> gaida;
        for (const Parskaitijums::Pavadzime& d : p.pavadzimes) {
            if (d.puse != puse) continue;
            // The total is rounded before the payments are taken off, so the rest is that of the
            // printed document total. A waybill of 120.50 with 100.00 paid leaves 2050 cents. A
            // waybill without payments has no entry in apmaksats and reads as 0.
            const qint64 parads = core::moneyCents(core::roundMoney(d.summa) - p.apmaksats[{puse, d.isn}]);
            // An overpaid waybill does not lower the client's other debts: rests of 2050 and -500
            // cents give 2050, not 1550.
            if (parads > 0) gaida[d.klients] += parads;
        }
        const auto f = std::make_unique<TPrPlanApmaks>(c());
        f->UzstaditPeriodu(pirma, pedeja.addDays(40));
        // This option counts from 0, so side 1 is passed as 0 and side 2 as 1. The payments report
        // further down takes the side's own number.
        f->UzstaditOpciju(QStringLiteral("PavadzVeids"), puse == 1 ? 0 : 1);
        const rep::Document doc = f->QuickRep1.prepare();
        const QStringList klienti = textsOf(doc, QStringLiteral("QRDBText2")),
                          summas = textsOf(doc, QStringLiteral("QRExpr8"));
        ASSERT_EQ(klienti.size(), summas.size());
        std::map<int, qint64> ir;
        for (int i = 0; i < klienti.size(); ++i) {
            // The footer may carry more text after a slash; the part before the first slash is the
            // client's name.
            const auto k = vardi.find(klienti[i].section(QLatin1Char('/'), 0, 0).trimmed());
            ASSERT_NE(k, vardi.end()) << klienti[i].toStdString();
            // Footers of the same client are added together. A footer printing 0 still creates an
            // entry, which the recount does not have, so the final comparison would fail on it.
            ir[k->second] += core::moneyCents(lasitSkaitli(summas[i]));
        }
        if (!demo) EXPECT_GT(gaida.size(), puse == 1 ? 5u : 20u);
        int arAgentu = 0;
        for (const auto& [k, x] : gaida)
            arAgentu += k % 3 == 0;
        // Without this the check could pass while no client with an agent had any debt, and that
        // branch of the report would go untested.
        if (!demo) EXPECT_GT(arAgentu, 0);
        // The amounts are whole cents, so the maps can be compared exactly, with no tolerance. A
        // client present on one side only is a difference too.
        EXPECT_EQ(ir, gaida) << "PrPlanApmaks, by client key: the unpaid rest in cents";

        // the debtors the reminders go to, a year after the last waybill: every buyer's open rest
        if (puse != 2) continue;
        // The list of debtors is checked for buyers only and against the same expected rests as
        // the report above, so the two must agree with each other as well.
        ParadniekuAtlase a;
        a.no = pirma;
        a.lidz = pedeja.addDays(40);
        std::map<int, qint64> paradnieki;
        // A year after the last waybill the rests are expected to be overdue in full, which is why
        // they can be compared with the whole debt. Waybills with nothing overdue are skipped, so
        // they leave no zero entries in the map.
        for (const Paradnieks& x : LasitParadniekus(c(), a, pedeja.addDays(365)))
            for (const ParadniekaPavadzime& pz : x.pavadzimes)
                if (const qint64 s = core::moneyCents(pz.kavetaSumma)) paradnieki[int(x.klients)] += s;
        EXPECT_EQ(paradnieki, gaida) << "LasitParadniekus, by client key: the overdue rest in cents";
    }

    // the payments by kind, received and paid out: each client's total is all it paid or was paid
    for (int puse : {1, 2}) {
        SCOPED_TRACE(puse);
        const auto f = std::make_unique<TPrApmaksaPaVeidiem>(c());
        // The period is far wider than the data, because the recount in p.samaksats is not limited
        // by date.
        f->UzstaditPeriodu(QDate(2000, 1, 1), QDate(2100, 12, 31));
        f->UzstaditOpciju(QStringLiteral("SanemIzr"), puse);
        const rep::Document doc = f->QuickRep1.prepare();
        const QStringList nosaukumi = textsOf(doc, QStringLiteral("ShGnos")),
                          kopa = textsOf(doc, QStringLiteral("Kopa"));
        ASSERT_EQ(nosaukumi.size(), kopa.size());
        std::map<int, qint64> ir, gaida;
        for (int i = 0; i < nosaukumi.size(); ++i) {
            const auto k = vardi.find(nosaukumi[i].trimmed());
            ASSERT_NE(k, vardi.end()) << nosaukumi[i].toStdString();
            ir[k->second] += core::moneyCents(lasitSkaitli(kopa[i]));
        }
        // The key of samaksats is the side and then the client. Zero sums are kept here, so a
        // client whose payments cancel out is still expected to have a line in the report.
        for (const auto& [k, x] : p.samaksats)
            if (k.first == puse) gaida[k.second] += core::moneyCents(x);
        if (!demo) EXPECT_GE(gaida.size(), puse == 1 ? 5u : 30u);
        EXPECT_EQ(ir, gaida) << "PrApmaksaPaVeidiem, by client key: the payments in cents";

        // each kind's column, read by the kind its title names: what each client paid of that kind (the
        // twelfth column takes the kinds past the eleventh and the payments of none); a column titled
        // "-" holds nothing
        QStringList virsraksti;
        // The title texts are taken in column order, so their index is the column number used
        // below. A title that the document does not contain becomes an empty text.
        for (int i = 0; i < 12; ++i)
            virsraksti << textsOf(doc, QStringLiteral("MEN_%1TXT").arg(i + 1)).value(0).trimmed();
        // The elements that hold the amounts, in the order of the titles MEN_1TXT to MEN_12TXT.
        // The position in this list is what ties an amount to its title, whatever the element
        // itself is called.
        const char* const kolonnas[12] = {"Banka",  "Kase",   "AvKase",    "Tara", "Barters", "AvBanka",
                                          "Konign", "Realiz", "Zaudejumi", "Nav",  "Nav2",    "Nav3"};
        std::map<std::pair<int, int>, qint64> pecVeida, gaidaPecVeida; // (client, column) -> cents
        for (int k = 0; k < 12; ++k) {
            const QStringList v = textsOf(doc, QLatin1String(kolonnas[k]));
            // Each column must have one text per client line; otherwise index i would pair an
            // amount with another client's name.
            ASSERT_EQ(v.size(), nosaukumi.size()) << kolonnas[k];
            for (int i = 0; i < v.size(); ++i)
                if (const qint64 c = core::moneyCents(lasitSkaitli(v[i])))
                    pecVeida[{vardi.at(nosaukumi[i].trimmed()), k}] += c;
        }
        // The left join keeps payments without a kind; their name is read as empty. The overpaid
        // part is added to the payment, so the sum is all the money that changed hands.
        db::Query q(c(),
                    QStringLiteral("SELECT A.ISKLIENT, K.NOSAUKUMS, SUM(A.APMAKS_SUM + "
                                   "COALESCE(A.PARPALIKUM, 0)) FROM O_APMAKS A LEFT JOIN O_APMKONTI K ON "
                                   "K.ISN = A.ISAPMAKSVEIDS WHERE A.SANEM_IZR = :P GROUP BY 1, 2"));
        q.setParam(u"P", puse);
        QSet<QString> veidi;
        for (q.open(); !q.eof(); q.next()) {
            const QString veids = q.field(1).asString().trimmed();
            veidi.insert(veids);
            // Only the first eleven titles are searched. A kind titled in the third column gives
            // 2; a kind not found there, or an empty one, gives -1 and is counted in column index
            // 11.
            const qsizetype k = veids.isEmpty() ? -1 : virsraksti.mid(0, 11).indexOf(veids);
            // Several kinds can fall into the last column for the same client, so the cents are
            // added up and not assigned.
            if (const qint64 c = core::moneyCents(q.field(2).asDouble()))
                gaidaPecVeida[{q.field(0).asInt(), k < 0 ? 11 : int(k)}] += c;
        }
        // A kind that has no title would otherwise be counted in the last column and could go
        // unnoticed there.
        for (const QString& v : std::as_const(veidi))
            if (!v.isEmpty())
                EXPECT_TRUE(virsraksti.contains(v)) << "no column is titled " << v.toStdString();
        // An amount in a column whose title matches no kind has no counterpart in the recount, so
        // this comparison also covers the unused columns.
        EXPECT_EQ(pecVeida, gaidaPecVeida)
            << "PrApmaksaPaVeidiem, by (client key, kind column): the payments "
               "in cents; the columns' titles: "
            << virsraksti.join(QStringLiteral(" | ")).toStdString();
    }
}

// The reports that show stock per department: the current balances' document rows (a row per goods item
// and department), and the stock against sales report at each stock-taking day, its column per department
// the balance at the close of the day and the quantity sold since the first month's start.
void SarakstuSaskana::NodaluAtlikumuAtskaites() {
    const std::map<QString, int> nodaluVardi = pecNosaukuma("N_DEPART"),
                                 precuVardi = pecNosaukuma("N_KLPREC");
    {
        const FWordDati doc = TekAtlikumiDOC(c(), HubaFailuPieprasijums());
        const int prece = doc.Lauks(QStringLiteral("ISPRECE")), nodala = doc.Lauks(QStringLiteral("NODALA")),
                  daudzums = doc.Lauks(QStringLiteral("DAUDZUMS"));
        // The column positions are looked up by name; a negative one stops the check before it is
        // used as an index into the rows.
        ASSERT_GE(std::min({prece, nodala, daudzums}), 0);
        std::map<Vieta, double> ir, gaida;
        // The department comes as a name and is turned into its key. A name that is not in the
        // table makes at() throw, which fails the test.
        for (const QVector<QVariant>& r : doc.rindas)
            ir[{r[prece].toInt(), nodaluVardi.at(r[nodala].toString().trimmed())}] += r[daudzums].toDouble();
        QStringList atskiras;
        // Balances that round to zero at three decimals are not looked for, as the document need
        // not have a row for them. The second loop then takes the rows that do exist, and those
        // must match even when the expected stock is 0.
        for (const auto& [v, x] : beigas)
            if (std::abs(x) >= 0.0005 && std::abs(ir[v] - x) > 0.0005 && atskiras.size() < 10)
                atskiras << QStringLiteral("%1/%2: %3 pret %4")
                                .arg(v.first)
                                .arg(v.second)
                                .arg(teksts(x), teksts(ir[v]));
        for (const auto& [v, x] : ir)
            if (std::abs(tekosais(v.first, v.second) - x) > 0.0005 && atskiras.size() < 10)
                atskiras << QStringLiteral("%1/%2: %3 pret %4")
                                .arg(v.first)
                                .arg(v.second)
                                .arg(teksts(tekosais(v.first, v.second)), teksts(x));
        EXPECT_EQ(atskiras, QStringList()) << "TekAtlikumiDOC";
    }
    // the sales and orders file of the last stock-taking day: its "Atlikums-" column of each department
    // the balance at the period's end, in hundredths
    {
        const QDate lidz = datumi().last();
        HubaFailuPieprasijums h;
        h.no = h.pasutNo = periodi.front().first;
        h.lidz = h.pasutLidz = lidz;
        h.neraditNeaktivas = false;
        // One client is chosen for the sales, while the stock columns are still compared with the
        // balance of the whole firm. The client condition must therefore not narrow the stock.
        h.klienti.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {klienti.front()});
        const QString bija = DokumentuIzvade::AtskaisuKatalogs;
        // The output folder is shared by all document output, so it is put back right after the
        // call, before the first ASSERT that could leave the function.
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        const KlientuFailuRezultats r = PardAtskaitePasutijumiem(c(), h);
        DokumentuIzvade::AtskaisuKatalogs = bija;
        ASSERT_EQ(r.atteikums, QString());
        ASSERT_EQ(r.faili.size(), 1);
        QFile f(r.faili.front());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is in code page 1257 with CR LF line ends, so it is decoded before the names in
        // it are compared.
        const QStringList rindas = core::fromCp1257(f.readAll()).split(QStringLiteral("\r\n"));
        // Splits a line at the semicolons and takes off the quotes around a field, turning doubled
        // quotes inside into single ones: "A ""B""" becomes A "B". The size test keeps a field
        // that is one lone quote from being cut.
        const auto lauki = [](const QString& rinda) {
            QStringList l = rinda.split(QLatin1Char(';'));
            for (QString& x : l)
                if (x.startsWith(QLatin1Char('"')) && x.endsWith(QLatin1Char('"')) && x.size() > 1)
                    x = x.mid(1, x.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            return l;
        };
        int galva = 0;
        // Lines above the column headings are skipped by looking for the first heading. If it is
        // not found, galva reaches the end of the list and the ASSERT below stops the check.
        while (galva < rindas.size() && !rindas[galva].startsWith(QLatin1String("Art. Nr. 1")))
            ++galva;
        ASSERT_LT(galva, rindas.size());
        const QStringList virsraksti = lauki(rindas[galva]);
        std::map<int, int> kolonnas; // column -> department
        for (int i = 0; i < virsraksti.size(); ++i)
            if (virsraksti[i].startsWith(QLatin1String("Atlikums-"))) {
                // The first 9 characters are the prefix "Atlikums-"; the rest is the department's
                // name.
                const auto n = nodaluVardi.find(virsraksti[i].mid(9).trimmed());
                ASSERT_NE(n, nodaluVardi.end()) << virsraksti[i].toStdString();
                kolonnas[i] = n->second;
            }
        ASSERT_GE(kolonnas.size(), size_t(nodalas.size()));
        const std::map<Vieta, double> beiguDiena = p.atlikumi(lidz);
        QStringList atskiras;
        int precuRindas = 0;
        for (int r2 = galva + 1; r2 < rindas.size(); ++r2) {
            const QStringList l = lauki(rindas[r2]);
            // The third field holds the goods name. Short lines give an empty text here and are
            // skipped, as are lines that name no goods item.
            const auto pr = precuVardi.find(l.value(2).trimmed());
            if (pr == precuVardi.end()) continue;
            ++precuRindas;
            for (const auto& [k, n] : kolonnas) {
                const auto a = beiguDiena.find({pr->second, n});
                const double gaida = a == beiguDiena.end() ? 0.0 : a->second;
                // Rounding to hundredths can move a figure by up to 0.005, and the extra 0.0001
                // covers the error of binary fractions. A stock of 1.234 printed as 1,23 differs
                // by 0.004 and passes.
                if (std::abs(lasitSkaitli(l.value(k)) - gaida) > 0.0051 && atskiras.size() < 10)
                    atskiras << QStringLiteral("%1/%2: %3 pret %4")
                                    .arg(pr->second)
                                    .arg(n)
                                    .arg(teksts(gaida), l.value(k));
            }
        }
        if (!demo) EXPECT_GT(precuRindas, 100);
        EXPECT_GT(precuRindas, 0);
        EXPECT_EQ(atskiras, QStringList()) << "PardAtskaitePasutijumiem";
    }
    // the goods groups' stock at the close of each stock-taking day, of each department and of every
    // department that is no storage place (its quantities; the values have their own tests)
    {
        std::map<int, int> grupa;
        db::Query q(c(), QStringLiteral("SELECT ISN, ISPRGRUPA FROM N_KLPREC"));
        for (q.open(); !q.eof(); q.next())
            grupa[q.field(0).asInt()] = q.field(1).asInt();
        QList<int> veikali;
        db::Query v(c(), QStringLiteral("SELECT ISN FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F') <> 'T'"));
        for (v.open(); !v.eof(); v.next())
            veikali << v.field(0).asInt();
        for (const QDate& d : datumi()) {
            SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
            // The first set holds all departments that are no storage place; the sets after it
            // hold one department each, storage places included if nodalas lists them.
            QList<QList<int>> kopas{veikali};
            for (int n : nodalas)
                kopas << QList<int>{n};
            const std::map<Vieta, double> dienas = p.atlikumi(d);
            for (const QList<int>& kopa : kopas) {
                db::Condition nc;
                // For the set of several departments the condition stays empty, so leaving out the
                // storage places is up to GrupuAtlikumi and is part of what is tested.
                if (kopa.size() == 1) nc.add(QStringLiteral("ISN"), db::Op::Equal, {kopa.front()});
                std::map<qint64, double> gaida;
                for (const auto& [vieta, x] : dienas)
                    if (kopa.contains(vieta.second)) gaida[grupa[vieta.first]] += x;
                QStringList atskiras;
                const std::map<qint64, GrupasAtlikums> a = GrupuAtlikumi(c(), nullptr, d, nc, {}, false);
                for (const auto& [g, x] : gaida) {
                    const auto i = a.find(g);
                    const double ir = i == a.end() ? 0.0 : i->second.daudzums;
                    // A group's figure is a sum over many goods, so the allowance is a little
                    // wider than for a single item.
                    if (std::abs(ir - x) > 0.001 && atskiras.size() < 10)
                        atskiras << QStringLiteral("%1: %2 pret %3").arg(g).arg(teksts(x), teksts(ir));
                }
                // Groups that the recount does not have must show no stock. Groups present on both
                // sides were compared in the loop above.
                for (const auto& [g, x] : a)
                    if (!gaida.count(g) && std::abs(x.daudzums) > 0.001 && atskiras.size() < 10)
                        atskiras << QStringLiteral("%1: 0.000 pret %2").arg(g).arg(teksts(x.daudzums));
                EXPECT_EQ(atskiras, QStringList())
                    << "GrupuAtlikumi "
                    << (kopa.size() == 1 ? QString::number(kopa.front()) : QStringLiteral("visas"))
                           .toStdString();
            }
        }
    }
    // the sales per department with the current stock, a department at a time over the first month and
    // to the last stock-taking day: the stock in whole units as it prints, the quantity sold to hundredths
    {
        const QDate lidz = datumi().last();
        // Sales are added up by goods item and department, with both end days of the period
        // included.
        std::map<Vieta, double> pardots;
        for (const Parskaitijums::Pardots& r : p.pardots)
            if (r.diena >= periodi.front().first && r.diena <= lidz)
                pardots[{r.prece, r.nodala}] += r.daudzums;
        for (int n : nodalas) {
            const auto f = std::make_unique<TPrRealizPaNodalamQuorvel>(c());
            f->UzstaditPeriodu(periodi.front().first, lidz);
            // The report takes the chosen department in two conditions, by ISNODALA and by ISN.
            // Both have to name the same one, or stock and sales would come from different
            // departments.
            const db::Condition viena = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {n});
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), viena);
            f->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"),
                                  db::Condition().add(QStringLiteral("ISN"), db::Op::Equal, {n}));
            const rep::Document doc = f->QuickRep1.prepare();
            const QStringList vardi = textsOf(doc, QStringLiteral("PRECE")),
                              atlikumi = textsOf(doc, QStringLiteral("ATLIKUMS")),
                              realiz = textsOf(doc, QStringLiteral("Realiz_1"));
            ASSERT_EQ(vardi.size(), atlikumi.size());
            ASSERT_EQ(vardi.size(), realiz.size());
            QStringList atskiras;
            for (int i = 0; i < vardi.size(); ++i) {
                const auto pr = precuVardi.find(vardi[i].trimmed());
                ASSERT_NE(pr, precuVardi.end()) << vardi[i].toStdString();
                // The stock in this report is the current one, not the balance at the end of the
                // period, so it is taken from beigas, while the sales are limited to the period.
                const double atl = tekosais(pr->second, n);
                const auto pi = pardots.find({pr->second, n});
                const double real = pi == pardots.end() ? 0.0 : pi->second;
                // Whole units can differ from the exact stock by up to a half: 12.5 may print as
                // 12 or 13. The 1e-9 keeps such an exact half from failing on floating-point
                // error.
                if (std::abs(lasitSkaitli(atlikumi[i]) - atl) > 0.5 + 1e-9 && atskiras.size() < 10)
                    atskiras << QStringLiteral("%1 atlikums: %2 pret %3")
                                    .arg(pr->second)
                                    .arg(teksts(atl), atlikumi[i]);
                if (std::abs(lasitSkaitli(realiz[i]) - real) > 0.005 + 1e-9 && atskiras.size() < 10)
                    atskiras << QStringLiteral("%1 realizēts: %2 pret %3")
                                    .arg(pr->second)
                                    .arg(teksts(real), realiz[i]);
            }
            EXPECT_EQ(atskiras, QStringList()) << "PrRealizPaNodalamQuorvel, department " << n;
        }
    }
    // All department keys as database values, for the In condition that asks the report for every
    // department at once.
    std::vector<db::Value> visas;
    for (int n : nodalas)
        visas.emplace_back(n);
    const QDate no = periodi.front().first;
    for (const QDate& d : datumi()) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const auto f = std::make_unique<TPrAtlikumiUnRealizPaNodalam>(c());
        f->UzstaditPeriodu(no, d);
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, visas));
        const rep::Document doc = f->QuickRep1.prepare();
        std::map<Vieta, double> pardots;
        for (const Parskaitijums::Pardots& r : p.pardots)
            if (r.diena >= no && r.diena <= d) pardots[{r.prece, r.nodala}] += r.daudzums;
        QStringList atskiras;
        const std::map<Vieta, double> dienasAtlikumi = p.atlikumi(d);
        int rindas = 0;
        // The document is read band by band, because a goods row's name, balances and sales stand
        // on the same band. Collecting the texts by element name keeps the figures of one row
        // together.
        for (const rep::Page& lp : doc.pages)
            for (const rep::PlacedBand& b : lp.bands) {
                int prece = 0;
                std::map<QString, QString> lauki;
                for (const rep::Item& it : b.items)
                    lauki[it.element] = it.text;
                // Headings and totals lack the goods name or the first balance column and are
                // skipped.
                if (!lauki.count(QStringLiteral("PRECE")) || !lauki.count(QStringLiteral("MEN_1"))) continue;
                const auto pr = precuVardi.find(lauki[QStringLiteral("PRECE")].trimmed());
                ASSERT_NE(pr, precuVardi.end()) << lauki[QStringLiteral("PRECE")].toStdString();
                prece = pr->second;
                ++rindas;
                for (int k = 0; k < TPrAtlikumiUnRealizPaNodalam::Drukatas; ++k) {
                    // The report itself says which department stands in which printed column; this
                    // is read after prepare. A 0 marks a column with no department. Index 0
                    // belongs to MEN_1 and REALIZ_1, hence the k + 1 below.
                    const int n = f->NodalaKolonnai[size_t(k)];
                    if (!n) continue;
                    const double atl = lasitSkaitli(lauki[QStringLiteral("MEN_%1").arg(k + 1)]),
                                 real = lasitSkaitli(lauki[QStringLiteral("REALIZ_%1").arg(k + 1)]);
                    const auto pi = pardots.find({prece, n});
                    const double gaidaReal = pi == pardots.end() ? 0.0 : pi->second;
                    const auto ai = dienasAtlikumi.find({prece, n});
                    const double gaidaAtl = ai == dienasAtlikumi.end() ? 0.0 : ai->second;
                    if (std::abs(atl - gaidaAtl) > 0.0005 && atskiras.size() < 10)
                        atskiras << QStringLiteral("%1/%2 atlikums: %3 pret %4")
                                        .arg(prece)
                                        .arg(n)
                                        .arg(teksts(gaidaAtl), teksts(atl));
                    if (std::abs(real - gaidaReal) > 0.0005 && atskiras.size() < 10)
                        atskiras << QStringLiteral("%1/%2 realizēts: %3 pret %4")
                                        .arg(prece)
                                        .arg(n)
                                        .arg(teksts(gaidaReal), teksts(real));
                }
            }
        if (!demo) EXPECT_GT(rindas, 100);
        EXPECT_GT(rindas, 0);
        EXPECT_EQ(atskiras, QStringList()) << "PrAtlikumiUnRealizPaNodalam";

        // the stock and reserved report of each department on its own: every goods item with a balance
        for (int n : nodalas) {
            const auto r = std::make_unique<TPrAtlikUnRezervets>(c());
            r->UzstaditPeriodu(no, d);
            r->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {n}));
            const rep::Document rd = r->QuickRep1.prepare();
            const QStringList vardi = textsOf(rd, QStringLiteral("PRECE")),
                              atlikumi = textsOf(rd, QStringLiteral("Atlikums"));
            ASSERT_EQ(vardi.size(), atlikumi.size());
            std::map<int, QString> ir, gaida;
            for (int i = 0; i < vardi.size(); ++i) {
                const auto pr = precuVardi.find(vardi[i].trimmed());
                ASSERT_NE(pr, precuVardi.end()) << vardi[i].toStdString();
                // The printed text is kept as it is and compared with the text from teksts, so the
                // number format is tested along with the figure.
                ir[pr->second] = atlikumi[i].trimmed();
            }
            // Balances that round to zero are left out of the expected rows, so a row printed for
            // such an item counts as a difference.
            for (const auto& [v, x] : dienasAtlikumi)
                if (v.second == n && std::abs(x) >= 0.0005) gaida[v.first] = teksts(x);
            EXPECT_EQ(ir, gaida) << "PrAtlikUnRezervets, department " << n;
        }
    }
}

// The reconciliation acts over the whole history, one per client: each act's closing figure is the
// client's waybills less its returns and what it paid, each document at its own rounded total (a
// buyer's as its debt, a supplier's as what the firm owes it).
void SarakstuSaskana::SalidzinasanasAkti() {
    // Positive means that the client owes the firm. A buyer with waybills of 100, returns of 20
    // and payments of 50 ends at 30; a supplier with the same figures ends at -30.
    std::map<int, double> prasijums; // the firm's claim on each client
    for (const Parskaitijums::Pavadzime& d : p.pavadzimes)
        prasijums[d.klients] += d.puse == 2 ? d.summa : -d.summa;
    {
        db::Query q(c(), QStringLiteral("SELECT H.ISKLIENT, H.FROM_WHAT, H.KOPSUMMA FROM O_ATGPAV H"));
        // A return works against its waybill, so the signs are the reverse of those above: goods
        // returned by a buyer lower the claim, goods returned to a supplier raise it.
        for (q.open(); !q.eof(); q.next())
            prasijums[q.field(0).asInt()] +=
                q.field(1).asInt() == 2 ? -q.field(2).asDouble() : q.field(2).asDouble();
    }
    // A buyer's payment lowers the claim. Money paid to a supplier raises it, because it lowers
    // what the firm owes.
    for (const auto& [k, x] : p.samaksats)
        prasijums[k.second] += k.first == 2 ? -x : x;
    QDate pirma, pedeja;
    for (const Parskaitijums::Pavadzime& d : p.pavadzimes) {
        if (!pirma.isValid() || d.datums < pirma) pirma = d.datums;
        if (!pedeja.isValid() || d.datums > pedeja) pedeja = d.datums;
    }
    std::set<int> pirceji;
    {
        // The buyer mark on the client's card decides from which side the act is printed. A client
        // that is both buyer and supplier is treated as a buyer.
        db::Query q(c(), QStringLiteral("SELECT ISN FROM N_KLIENT WHERE PIRCEJS = 'T'"));
        for (q.open(); !q.eof(); q.next())
            pirceji.insert(q.field(0).asInt());
    }
    const std::map<QString, int> vardi = pecNosaukuma("N_KLIENT");
    const auto f = std::make_unique<TPrKlSalAkts>(c());
    f->UzstaditPeriodu(pirma, pedeja.addDays(40));
    const rep::Document doc = f->QuickRep1.prepare();
    const QStringList klienti = textsOf(doc, QStringLiteral("QRGrupasKlients")),
                      beigas = textsOf(doc, QStringLiteral("QRExpr8"));
    ASSERT_EQ(klienti.size(), beigas.size());
    std::map<int, qint64> ir, gaida;
    for (int i = 0; i < klienti.size(); ++i) {
        const auto k = vardi.find(klienti[i].trimmed());
        ASSERT_NE(k, vardi.end()) << klienti[i].toStdString();
        ir[k->second] = core::moneyCents(lasitSkaitli(beigas[i]));
    }
    // A client whose claim comes to zero may have an act or none. It is expected only if the
    // report printed one, and that act must then close at 0. For clients that are not buyers the
    // sign is turned, so the supplier above is expected as 3000 cents, not -3000.
    for (const auto& [k, x] : prasijums)
        if (core::moneyCents(x) != 0 || ir.count(k)) gaida[k] = core::moneyCents(pirceji.count(k) ? x : -x);
    if (!demo) EXPECT_GT(ir.size(), 100u);
    EXPECT_EQ(ir, gaida) << "PrKlSalAkts, by client key: the closing figure in cents";

    // the buyers' balances in their summary form: the debt, or the overpayment (printed below nothing)
    const auto s = std::make_unique<TPrNorPircSummari>(c());
    s->UzstaditPeriodu(pirma, pedeja.addDays(40));
    const rep::Document sd = s->QuickRep1.prepare();
    const QStringList pircejuVardi = textsOf(sd, QStringLiteral("KLIENTS")),
                      parads = textsOf(sd, QStringLiteral("BEIGATLPARADS")),
                      parmaksa = textsOf(sd, QStringLiteral("BEIGATLPARMAKSA"));
    ASSERT_EQ(pircejuVardi.size(), parads.size());
    ASSERT_EQ(pircejuVardi.size(), parmaksa.size());
    std::map<int, qint64> summari, gaidaSummari;
    for (int i = 0; i < pircejuVardi.size(); ++i) {
        const auto k = vardi.find(pircejuVardi[i].trimmed());
        ASSERT_NE(k, vardi.end()) << pircejuVardi[i].toStdString();
        // A balance stands in one of the two columns and the other reads as 0, so their sum is the
        // signed balance: an overpayment of -12,50 gives -1250 cents.
        summari[k->second] = core::moneyCents(lasitSkaitli(parads[i]) + lasitSkaitli(parmaksa[i]));
    }
    // Buyers with a zero balance are not expected in the summary. A line printed for one would add
    // an entry with 0 to summari and fail the comparison.
    for (const auto& [k, x] : gaida)
        if (pirceji.count(k) && x != 0) gaidaSummari[k] = x;
    if (!demo) EXPECT_GT(summari.size(), 100u);
    EXPECT_EQ(summari, gaidaSummari) << "PrNorPircSummari, by client key: the balance in cents";

    // the settlement with the buyers over the whole history: each line's payments and closing balance
    std::map<QString, int> rindasVardi; // the line's name: the buyer's name and registration number
    {
        // Builds the same text that the report prints as the line's name. Missing parts become
        // empty, the result is cut at 200 characters and trimmed, so a buyer without a
        // registration number is found by the name alone.
        db::Query q(c(),
                    QStringLiteral("SELECT TRIM(SUBSTRING(COALESCE(GNOS, '') || ' ' || COALESCE(REGNR, '') "
                                   "FROM 1 FOR 200)), ISN FROM N_KLIENT"));
        for (q.open(); !q.eof(); q.next())
            rindasVardi[q.field(0).asString().trimmed()] = q.field(1).asInt();
    }
    const auto n = std::make_unique<TPrNorekinsArPirc>(c());
    n->UzstaditPeriodu(pirma, pedeja.addDays(40));
    const rep::Document nd = n->QuickRep1.prepare();
    std::map<int, qint64> norekins, maksajumi, gaidaMaksajumi;
    for (const rep::Page& lp : nd.pages)
        for (const rep::PlacedBand& b : lp.bands) {
            std::map<QString, QString> lauki;
            for (const rep::Item& it : b.items)
                lauki[it.element] = it.text;
            if (!lauki.count(QStringLiteral("SHKLIENTS"))) continue;
            const auto k = rindasVardi.find(lauki[QStringLiteral("SHKLIENTS")].trimmed());
            ASSERT_NE(k, rindasVardi.end()) << lauki[QStringLiteral("SHKLIENTS")].toStdString();
            norekins[k->second] = core::moneyCents(lasitSkaitli(lauki[QStringLiteral("BEIGATLPARADS")]) +
                                                   lasitSkaitli(lauki[QStringLiteral("BEIGATLPARMAKSA")]));
            // Lines without payments are left out, just as the recount below leaves out sums of
            // zero, so the two maps hold the same clients.
            if (const qint64 m = core::moneyCents(lasitSkaitli(lauki[QStringLiteral("KOPAPMAKSA")])))
                maksajumi[k->second] = m;
        }
    for (const auto& [k, x] : p.samaksats)
        if (k.first == 2 && pirceji.count(k.second) && core::moneyCents(x))
            gaidaMaksajumi[k.second] = core::moneyCents(x);
    // This report may also list buyers whose balance is settled, for instance because of their
    // payments. Their zero balances are dropped so that the rest can be compared with the
    // expectation already used for the summary.
    std::map<int, qint64> beiguAtlikumi;
    for (const auto& [k, x] : norekins)
        if (x != 0) beiguAtlikumi[k] = x;
    if (!demo) EXPECT_GT(norekins.size(), 100u);
    EXPECT_EQ(beiguAtlikumi, gaidaSummari) << "PrNorekinsArPirc, by client key: the closing balance in cents";
    EXPECT_EQ(maksajumi, gaidaMaksajumi) << "PrNorekinsArPirc, by client key: the payments in cents";
}

TEST_F(SarakstuSaskana, GoodsListStockAndDebtsAgree) {
    // The far date takes in every movement, so this is the stock as it stands now. It must be set
    // before the first check, since the checks on current stock read it through tekosais.
    beigas = p.atlikumi(QDate(9999, 12, 31));
    PrecuSarakstaNodalas();
    NodaluAtlikumi();
    NodaluAtlikumuAtskaites();
    // This check adds an agent and changes client cards in the database, so it stays after the
    // stock checks. The recount in p is not affected, as no documents are touched.
    PlanotasApmaksas();
    SalidzinasanasAkti();
}

TEST_F(DemoSarakstuSaskana, GoodsListStockAndDebtsAgree) {
    // The same order as for the generated firm, with beigas filled first. Here the figures have to
    // agree in full as well; what falls away is the demand for a certain number of rows.
    beigas = p.atlikumi(QDate(9999, 12, 31));
    PrecuSarakstaNodalas();
    NodaluAtlikumi();
    NodaluAtlikumuAtskaites();
    PlanotasApmaksas();
    SalidzinasanasAkti();
}

} // namespace
