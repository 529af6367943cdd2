// Every figure that a window or report shows, recounted from the document lines of a generated firm
// (and of the demonstration firm) and compared as the clerk reads it: at the stock-taking days, on
// every day with a movement, per month, through the windows opened from the menu and the print forms'
// laid-out texts.
#include "Klasifikatori/preces/PrecesForm.h"
#include "app/DatuModulis.h"
#include "app/MainForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Tree.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/atskzovade/KlientuTabulas.h"
#include "reports/clients/PrKlBilanceForm.h"
#include "reports/goods/PrRealizPreceKlientsTab2Form.h"
#include "reports/goods/PrecuApriteDati.h"
#include "reports/goods/PrecuKartinaDati.h"
#include "reports/goods/RealizPaDienamDati.h"
#include "reports/goods/RealizPaDienamForm.h"
#include "reports/grossprofit/BrutoPaNodalamDati.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"
#include "reports/stock/InvSalidzinasanasDati.h"
#include "reports/stock/PrAtlikumiPaNodalamForm.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "reports/turnover/ApgrozijumaVaicajums.h"
#include "reports/turnover/PrApgrIzverstaForm.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/saskana/SaskanasFirma.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <set>

using namespace saskana;

namespace {

// A figure as a grid cell or label shows it, "" as 0.
double rodits(const QString& teksts) {
    return QString(teksts).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}

// Rows "goods/department: figure" where two maps differ.
QStringList atskiribas(const std::map<Vieta, double>& sagaidits, const std::map<Vieta, double>& ir,
                       double pielaide = 0.0005) {
    QStringList r;
    auto vertiba = [](const std::map<Vieta, double>& m, const Vieta& v) {
        auto i = m.find(v);
        return i == m.end() ? 0.0 : i->second;
    };
    std::map<Vieta, bool> visas;
    for (const auto& [v, x] : sagaidits)
        visas[v] = true;
    for (const auto& [v, x] : ir)
        visas[v] = true;
    for (const auto& [v, x] : visas) {
        const double a = vertiba(sagaidits, v), b = vertiba(ir, v);
        if (std::abs(a - b) > pielaide)
            r << QStringLiteral("%1/%2: %3 pret %4").arg(v.first).arg(v.second).arg(teksts(a), teksts(b));
    }
    return r;
}

// Rows "name: expected against shown" where two lists of printed figures differ.
QStringList atskiribas(const std::map<QString, QString>& sagaidits, const std::map<QString, QString>& ir) {
    std::map<QString, std::pair<QString, QString>> visas;
    for (const auto& [k, x] : sagaidits)
        visas[k].first = x;
    for (const auto& [k, x] : ir)
        visas[k].second = x;
    QStringList r;
    for (const auto& [k, x] : visas)
        if (x.first != x.second) r << QStringLiteral("%1: %2 pret %3").arg(k, x.first, x.second);
    return r;
}

std::map<Vieta, double> rindas(db::Connection& c, const QString& sql, const db::Params& p = {}) {
    std::map<Vieta, double> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        if (std::abs(q.field(2).asDouble()) >= 0.0005)
            r[{q.field(0).asInt(), q.field(1).asInt()}] += q.field(2).asDouble();
    return r;
}

// Every goods item's stock in every department before :B straight from the stock ledger: the newest
// count's day (every count of it) and the movements of the days after it.
QString virsgramata() {
    return QStringLiteral(
        "SELECT K.ISPRECE, K.ISNODALA, SUM(K.DAUDZUMS) FROM O_KUSTIBAS K LEFT JOIN (SELECT ISPRECE, "
        "ISNODALA, ZV_DIENA(MAX(DATUMS)) AS D FROM O_KUSTIBAS WHERE VEIDS = 7 AND DATUMS < :B GROUP BY "
        "ISPRECE, ISNODALA) A ON A.ISPRECE = K.ISPRECE AND A.ISNODALA = K.ISNODALA WHERE K.DATUMS < :B AND "
        "((A.D IS NULL AND K.VEIDS <> 7) OR (K.VEIDS = 7 AND K.DATUMS >= A.D) OR (K.VEIDS <> 7 AND "
        "K.DATUMS >= DATEADD(1 DAY TO A.D))) GROUP BY K.ISPRECE, K.ISNODALA");
}

} // namespace

class Saskana : public LoguFirma {
protected:
    void SetUp() override {
        Firma::SetUp();
        sagatavot();
        p.lasit(c());
        if (demo) return;
        std::map<char, int> n;
        for (const Kustiba& k : p.kustibas)
            ++n[k.veids];
        for (char v : {'S', 'P', 'N', 'U', 'A', 'B'})
            ASSERT_GT(n[v], 30) << v;
        // the waybills made of orders, the repricing, the promotion and the repricing that put it in
        // force, the statement's payments
        EXPECT_GT(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE PASUT_NR STARTING WITH 'O-'")),
                  30);
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE PZ_VEIDS = 0")), 2);
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE PZ_VEIDS = 1")), 1);
        EXPECT_GE(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_APMAKS WHERE APMAKS_DAT = '25.03.2026'")),
                  5);
    }
    virtual void sagatavot() { generet(); }
    // The goods' keys by the names the windows show.
    std::map<QString, int> precesPecNosaukuma() {
        std::map<QString, int> r;
        db::Query q(c(), QStringLiteral("SELECT GNOS, ISN FROM N_KLPREC"));
        for (q.open(); !q.eof(); q.next())
            r[q.field(0).asString()] = q.field(1).asInt();
        return r;
    }
    void Atlikumi();
    void Kartina();
    void Apgrozijums();
    void Nauda();
    void DokumentuSummas();
    void KlientuBilance();
    void Vertibas();
    void RealizacijaPaDienam();
    void KartinaLoga();
    void MaksajumiLoga();
    void PrecuLogaNodalas();
    void BrutoLoga();
    Parskaitijums p;
};

// The same figures on the demonstration firm's history.
class DemoSaskana : public Saskana {
protected:
    void sagatavot() override { demonstracija(); }
};

TEST_F(Saskana, StockAgreesEverywhere) {
    Atlikumi();
}
TEST_F(Saskana, GoodsCardEndsAtTheStock) {
    Kartina();
}
TEST_F(Saskana, TurnoverAgreesEverywhere) {
    Apgrozijums();
}
TEST_F(Saskana, MoneyAgreesEverywhere) {
    Nauda();
    drukasFormuKopsummas();
}
TEST_F(Saskana, StockValueAgreesEverywhere) {
    Vertibas();
}
TEST_F(Saskana, WindowsShowTheSameFigures) {
    PrecuLogaNodalas();
    BrutoLoga();
    RealizacijaPaDienam();
    KartinaLoga();
    MaksajumiLoga();
}
TEST_F(DemoSaskana, EveryFigureAgrees) {
    ASSERT_FALSE(p.pardots.empty());
    ASSERT_FALSE(periodi.isEmpty());
    Atlikumi();
    Kartina();
    Apgrozijums();
    Nauda();
    Vertibas();
    PrecuLogaNodalas();
    BrutoLoga();
    RealizacijaPaDienam();
    KartinaLoga();
    MaksajumiLoga();
    drukasFormuKopsummas();
}

// Stock per goods and department: the one-item balance, the balance list the stock reports read, the
// inventory reports' sets and the current stock the writers and the act left, all equal the recount.
void Saskana::Atlikumi() {
    for (const QDate& d : datumi()) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const std::map<Vieta, double> sagaidits = p.atlikumi(d);
        if (!demo) ASSERT_GT(sagaidits.size(), 500u);
        // the act day meets the day's movements on both sides of the count
        if (!demo) ASSERT_GT(p.akti.size(), 300u);

        std::map<Vieta, double> viena;
        for (int prece : izlase())
            for (int n : nodalas)
                viena[{prece, n}] = ZovadeAtlikumsProc(c(), nullptr, prece, n, d);
        std::map<Vieta, double> izl;
        for (const auto& [v, x] : sagaidits)
            if (viena.count(v)) izl[v] = x;
        EXPECT_EQ(atskiribas(izl, viena), QStringList()) << "ZovadeAtlikumsProc";

        EXPECT_EQ(atskiribas(sagaidits, rindas(c(),
                                               QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM "
                                                              "ATLIKUMUSARAKSTS(:D, 0)"),
                                               {{"D", d}})),
                  QStringList())
            << "ATLIKUMUSARAKSTS";
        EXPECT_EQ(atskiribas(sagaidits, rindas(c(), virsgramata(), {{"B", d.addDays(1)}})), QStringList())
            << "O_KUSTIBAS";

        std::map<Vieta, double> kopa, nodalu;
        for (int n : nodalas) {
            const QHash<int, double> a = InvSalidzinasana::PrecuAtlikumi(c(), nullptr, n, d);
            for (auto i = a.begin(); i != a.end(); ++i)
                if (std::abs(i.value()) >= 0.0005) kopa[{i.key(), n}] = i.value();
            const QHash<int, double> b = InvSalidzinasana::NodalasAtlikumi(c(), nullptr, n, d);
            for (auto i = b.begin(); i != b.end(); ++i)
                if (std::abs(i.value()) >= 0.0005) nodalu[{i.key(), n}] = i.value();
        }
        EXPECT_EQ(atskiribas(sagaidits, kopa), QStringList()) << "PrecuAtlikumi";
        EXPECT_EQ(atskiribas(sagaidits, nodalu), QStringList()) << "NodalasAtlikumi";
    }

    // the balance list the stock reports read, at the close of every day with a movement
    std::set<QDate> kustibuDienas;
    for (const Kustiba& k : p.kustibas)
        kustibuDienas.insert(k.diena);
    int dienasAr = 0;
    for (const QDate& d : kustibuDienas) {
        const QStringList r = atskiribas(
            p.atlikumi(d),
            rindas(c(), QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM ATLIKUMUSARAKSTS(:D, 0)"),
                   {{"D", d}}));
        if (!r.isEmpty() && ++dienasAr <= 3)
            ADD_FAILURE() << "ATLIKUMUSARAKSTS " << d.toString(Qt::ISODate).toStdString() << ": "
                          << r.mid(0, 5).join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_EQ(dienasAr, 0) << "days whose stock differs";

    // the printed stock by departments at each day: a line per goods item, a column per department,
    // and the moment it is of
    for (const QDate& d : datumi()) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const auto f = std::make_unique<TPrAtlikumiPaNodalam>(c());
        f->UzstaditPeriodu({}, d);
        const rep::Document doc = f->QuickRep1.prepare();
        EXPECT_EQ(textsOf(doc, QStringLiteral("lbTekosieAtlikumi")).value(0),
                  QStringLiteral("Atlikumi %1 dienas beigās").arg(d.toString(QStringLiteral("dd.MM.yyyy"))));
        const std::map<QString, int> preces = precesPecNosaukuma();
        std::map<Vieta, double> ir, gaida;
        std::set<int> kolonnuNodalas;
        for (int n : f->NodalaKolonnai)
            if (n) kolonnuNodalas.insert(n);
        ASSERT_FALSE(kolonnuNodalas.empty());
        for (const auto& [v, x] : p.atlikumi(d))
            if (kolonnuNodalas.count(v.second)) gaida[v] = x;
        for (const rep::Page& lp : doc.pages)
            for (const rep::PlacedBand& b : lp.bands) {
                if (b.name != QLatin1String("GrupasBeigas")) continue;
                int prece = 0;
                for (const rep::Item& it : b.items)
                    if (it.element == QLatin1String("PRECE"))
                        prece = preces.count(it.text) ? preces.at(it.text) : -1;
                ASSERT_NE(prece, -1);
                for (const rep::Item& it : b.items) {
                    if (!it.element.startsWith(QLatin1String("QRExpr")) || it.text.trimmed().isEmpty())
                        continue;
                    const int n = f->NodalaKolonnai[size_t(it.element.mid(6).toInt() - 1)];
                    if (std::abs(rodits(it.text)) >= 0.0005) ir[{prece, n}] = rodits(it.text);
                }
            }
        EXPECT_EQ(atskiribas(gaida, ir), QStringList()) << "PrAtlikumiPaNodalam";
    }

    // the book stock each count is compared with: the close of the day before and the day's movements
    for (const QDate& d : datumi())
        for (int n : nodalas) {
            const QHash<int, double> vakar =
                InvSalidzinasana::NodalasAtlikumi(c(), nullptr, n, d.addDays(-1));
            const QHash<int, double> diena = InvSalidzinasana::DienasApgrozijums(c(), nullptr, n, d);
            for (const auto& [v, dienas] : p.akti) {
                if (v.second != n || !dienas.count(d)) continue;
                double gramata = p.atlikums(v.first, n, d.addDays(-1));
                for (const Kustiba& k : p.kustibas)
                    if (k.prece == v.first && k.nodala == n && k.diena == d) gramata += k.daudzums;
                EXPECT_NEAR(AktaGramatasAtlikums(c(), nullptr, v.first, n, d), gramata, 0.0005) << v.first;
                EXPECT_NEAR(vakar.value(v.first) + diena.value(v.first), gramata, 0.0005) << v.first;
            }
        }

    // the current stock: as the writers and the act saves left it, and after its rebuild
    const std::map<Vieta, double> beigas = p.atlikumi(QDate(9999, 12, 31));
    const QString tek = QStringLiteral("SELECT ISPRECE, ISNODALA, ATLIKUMS FROM O_TEKATLIK");
    EXPECT_EQ(atskiribas(beigas, rindas(c(), tek)), QStringList()) << "O_TEKATLIK as written";
    for (int prece : izlase()) {
        double s = 0;
        for (int n : nodalas) {
            auto i = beigas.find({prece, n});
            if (i != beigas.end()) s += i->second;
        }
        EXPECT_NEAR(TekosaisAtlikums(d, prece, 0, QStringLiteral("K")), s, 0.0005) << prece;
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(atskiribas(beigas, rindas(c(), tek)), QStringList()) << "O_TEKATLIK rebuilt";
    for (const QDate& d : datumi())
        EXPECT_EQ(atskiribas(p.atlikumi(d), rindas(c(), virsgramata(), {{"B", d.addDays(1)}})), QStringList())
            << "O_KUSTIBAS rebuilt " << d.toString(Qt::ISODate).toStdString();
}

// The goods card's closing balance, over all departments and over one, is the recount's: a count in
// one department replaces that department's part of the balance only.
void Saskana::Kartina() {
    for (const QDate& d : datumi()) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        for (int prece : izlase()) {
            KartinasPieprasijums k;
            k.DatumsNo = periodi.front().first.addDays(9);
            k.DatumsLidz = d;
            k.PrecuWhere.add(QStringLiteral("ISPRECE"), db::Op::Equal, {prece});
            double s = 0;
            for (int n : nodalas)
                s += p.atlikums(prece, n, d);
            // the two values at the last purchase price: the opening at the first row's department
            // up to the first day, the closing at the last row's up to the last
            const auto vertibas = [&](const PrecuKartina& x, double sakums, double beigas) {
                ASSERT_TRUE(x.sakAtlSumma.has_value());
                EXPECT_NEAR(*x.sakAtlSumma,
                            sakums * p.pedejaCena(prece, int(x.rindas.front().IsNodala), k.DatumsNo), 0.0005);
                EXPECT_NEAR(x.beiguAtlSumma, beigas * p.pedejaCena(prece, int(x.rindas.back().IsNodala), d),
                            0.0005);
            };
            const PrecuKartina visas = LasitPrecuKartinu(c(), k);
            if (!visas.rindas.empty()) {
                EXPECT_NEAR(visas.atlikums, s, 0.0005) << prece;
                double sakums = 0;
                for (int n : nodalas)
                    sakums += p.atlikums(prece, n, k.DatumsNo.addDays(-1));
                SCOPED_TRACE(prece);
                vertibas(visas, sakums, s);
            }
            for (int n : nodalas) {
                KartinasPieprasijums v = k;
                v.NodaluWhere.add(QStringLiteral("ISNODALA"), db::Op::Equal, {n});
                const PrecuKartina viena = LasitPrecuKartinu(c(), v);
                if (viena.rindas.empty()) continue;
                SCOPED_TRACE(QStringLiteral("%1/%2").arg(prece).arg(n).toStdString());
                EXPECT_NEAR(viena.atlikums, p.atlikums(prece, n, d), 0.0005);
                vertibas(viena, p.atlikums(prece, n, k.DatumsNo.addDays(-1)), p.atlikums(prece, n, d));
            }
        }
    }
}

namespace {
double vertiba(const std::map<Vieta, double>& m, int prece, int nodala) {
    auto i = m.find({prece, nodala});
    return i == m.end() ? 0.0 : i->second;
}
} // namespace

// Turnover per month: received, sold, returned both ways, transferred both ways, through the one-item
// period figures, the goods circulation (with its closing value), the sales by days and the turnover report's
// rows.
void Saskana::Apgrozijums() {
    for (const auto& [no, lidz] : periodi) {
        SCOPED_TRACE(no.toString(Qt::ISODate).toStdString());
        const auto S = p.apgrozijums('S', no, lidz), P = p.apgrozijums('P', no, lidz),
                   A = p.apgrozijums('A', no, lidz), B = p.apgrozijums('B', no, lidz),
                   N = p.apgrozijums('N', no, lidz), U = p.apgrozijums('U', no, lidz);
        for (int g : izlase())
            for (int n : nodalas) {
                SCOPED_TRACE(QStringLiteral("%1/%2").arg(g).arg(n).toStdString());
                EXPECT_NEAR(SanemtaisDaudzumsPerioda(d, g, n, no, lidz), vertiba(S, g, n), 0.0005);
                EXPECT_NEAR(PardotaisDaudzumsPerioda(d, g, n, 1, no, lidz), vertiba(P, g, n), 0.0005);
                EXPECT_NEAR(AtgrieztaisDaudzums(d, g, n, no, lidz), vertiba(A, g, n), 0.0005);
                EXPECT_NEAR(AtgrieztaisDaudzumsPerioda(d, g, n, no, lidz),
                            vertiba(B, g, n) - vertiba(A, g, n), 0.0005);
                EXPECT_NEAR(ParvietotsNoDaudzumsPerioda(d, g, n, no, lidz), vertiba(N, g, n), 0.0005);
                EXPECT_NEAR(ParvietotsUzDaudzumsPerioda(d, g, n, no, lidz), vertiba(U, g, n), 0.0005);
                const ApritesRaditaji r = PrecuApritesRaditaji(c(), g, n, no, lidz, 0, 0);
                EXPECT_NEAR(r.SakAtlikums, p.atlikums(g, n, no.addDays(-1)), 0.0005);
                EXPECT_NEAR(r.BeigAtlikumsDaudzums, p.atlikums(g, n, lidz), 0.0005);
                EXPECT_NEAR(r.Sanemts, vertiba(S, g, n), 0.0005);
                EXPECT_NEAR(r.Atgriezts, vertiba(A, g, n), 0.0005);
                // the closing stock at the newest purchase price
                EXPECT_NEAR(r.IepCena, p.jaunakaCena(g, n, lidz), 1e-9);
                EXPECT_NEAR(r.BeigAtlikumsSumma, p.atlikums(g, n, lidz) * p.jaunakaCena(g, n, lidz), 0.0005);
            }

        // sales by days, every department: each goods item's quantity on each day of the month
        const QHash<qint64, DienuDaudzumi> dienas = RealizPaDienamDienas(c(), no, lidz, {});
        std::map<std::pair<int, int>, double> pec;
        for (const Kustiba& k : p.kustibas)
            if (k.veids == 'P' && k.diena >= no && k.diena <= lidz)
                pec[{k.prece, k.diena.day()}] -= k.daudzums;
        std::map<std::pair<int, int>, double> ir;
        for (auto i = dienas.begin(); i != dienas.end(); ++i)
            for (int d = 0; d < 31; ++d)
                if (i.value()[size_t(d)] != 0) ir[{int(i.key()), d + 1}] = i.value()[size_t(d)];
        EXPECT_EQ(atskiribas(pec, ir), QStringList()) << "RealizPaDienamDienas";

        // gross profit per goods item: quantity, cost, sales without VAT and their difference
        {
            std::map<Vieta, double> daudz, iep, realiz;
            for (const Parskaitijums::Pardots& r : p.pardots)
                if (r.diena >= no && r.diena <= lidz) {
                    daudz[{r.prece, 0}] += r.daudzums;
                    iep[{r.prece, 0}] += r.iepirkts;
                    realiz[{r.prece, 0}] += r.realizets;
                }
            BrutoPieprasijums b;
            b.DatNo = no;
            b.DatLidz = lidz;
            const BrutoSql sql = BrutoSarakstaSql(b);
            db::Query q(c(), sql.teksts);
            q.setParams(sql.parametri);
            std::map<Vieta, double> d2, i2, r2;
            for (q.open(); !q.eof(); q.next()) {
                const Vieta v{q.field(u"ISPRECE").asInt(), 0};
                d2[v] = q.field(u"DAUDZUMS").asDouble();
                i2[v] = q.field(u"IEP_SUMMA").asDouble();
                r2[v] = q.field(u"REALIZ_SUMMA").asDouble();
                EXPECT_NEAR(q.field(u"BRUTO_SUMMA").asDouble(), r2[v] - i2[v], 0.005);
            }
            EXPECT_EQ(atskiribas(daudz, d2), QStringList()) << "bruto DAUDZUMS";
            EXPECT_EQ(atskiribas(iep, i2, 0.005), QStringList()) << "bruto IEP_SUMMA";
            EXPECT_EQ(atskiribas(realiz, r2, 0.005), QStringList()) << "bruto REALIZ_SUMMA";
        }

        // the goods-by-clients quantities report: each client column's total is what the client bought
        {
            std::map<int, double> pirka;
            for (const Parskaitijums::Pardots& r : p.pardots)
                if (r.diena >= no && r.diena <= lidz) pirka[r.klients] += r.daudzums;
            QVariantList izveleti;
            std::map<QString, int> pecKoda;
            for (const auto& [k, x] : pirka)
                if (izveleti.size() < 15) {
                    izveleti << k;
                    pecKoda[db::scalar<QString>(c(),
                                                QStringLiteral("SELECT IDKODS FROM N_KLIENT WHERE ISN = :K"),
                                                {{"K", k}}, QString())] = k;
                }
            const auto f = std::make_unique<TPrRealizPreceKlientsTab2>(c());
            f->UzstaditPeriodu(no, lidz);
            f->UzstaditOpciju(QStringLiteral("KlientuSaraksts"), izveleti);
            const rep::Document doc = f->QuickRep1.prepare();
            std::map<int, double> ir, gaida;
            for (const QVariant& k : izveleti)
                gaida[k.toInt()] = pirka[k.toInt()];
            for (const rep::Page& lp : doc.pages)
                for (const rep::PlacedBand& b : lp.bands) {
                    if (b.name != QLatin1String("QRBand4")) continue;
                    for (const rep::Item& it : b.items) {
                        if (!it.element.startsWith(QLatin1String("QRExprK")) || it.text.isEmpty()) continue;
                        const int kol = it.element.mid(7).toInt();
                        const QString virsraksts =
                            f->QuickRep1.element(QStringLiteral("KlNos%1").arg(kol))->caption.trimmed();
                        const auto i = pecKoda.find(virsraksts.section(QLatin1Char(' '), 0, 0));
                        ASSERT_NE(i, pecKoda.end()) << virsraksts.toStdString();
                        ir[i->second] += it.text.toDouble();
                    }
                }
            // quantities in thousandths: compared as printed
            std::map<int, QString> irT, gaidaT;
            for (const auto& [k, x] : ir)
                irT[k] = teksts(x);
            for (const auto& [k, x] : gaida)
                gaidaT[k] = teksts(x);
            EXPECT_EQ(irT, gaidaT) << "PrRealizPreceKlientsTab2";

            // as the sales tab runs it: the parts of at most 21 clients (per agent for the kind that
            // splits by agent), each previewed in turn, hold every client's quantity once
            for (const auto& [veids, apst] : {std::pair{7, 0}, std::pair{10, 0}, std::pair{7, 1}}) {
                SCOPED_TRACE(veids * 10 + apst);
                KlientuTabulasAtlase a;
                a.no = no;
                a.lidz = lidz;
                a.apstiprinasana = apst;
                std::map<int, double> visi;
                for (const KlientuTabulasDala& d : KlientuTabulasDalas(c(), veids, a, {}, {})) {
                    const auto t = std::make_unique<TPrRealizPreceKlientsTab2>(c());
                    t->UzstaditPeriodu(no, lidz);
                    t->UzstaditOpciju(QStringLiteral("KlientuSaraksts"), d.klienti);
                    t->UzstaditOpciju(QStringLiteral("DalijumaSaraksts"), d.adreses);
                    t->UzstaditOpciju(QStringLiteral("AgentaISN"), d.agents);
                    t->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apst);
                    const rep::Document dd = t->QuickRep1.prepare();
                    for (const rep::Page& lp : dd.pages)
                        for (const rep::PlacedBand& b : lp.bands) {
                            if (b.name != QLatin1String("QRBand4")) continue;
                            for (const rep::Item& it : b.items) {
                                if (!it.element.startsWith(QLatin1String("QRExprK")) || it.text.isEmpty())
                                    continue;
                                const int kol = it.element.mid(7).toInt();
                                if (kol < 1 || kol > d.klienti.size()) continue;
                                visi[d.klienti[kol - 1].toInt()] += it.text.toDouble();
                            }
                        }
                }
                std::map<int, double> gaidaVisi;
                for (const Parskaitijums::Pardots& r : p.pardots)
                    if (r.diena >= no && r.diena <= lidz && (apst == 0 || r.apstiprinats))
                        gaidaVisi[r.klients] += r.daudzums;
                for (auto i = gaidaVisi.begin(); i != gaidaVisi.end();)
                    i = std::abs(i->second) < 0.0005 ? gaidaVisi.erase(i) : std::next(i);
                QStringList atskir;
                for (const auto& [k, x] : gaidaVisi)
                    if (std::abs(visi[k] - x) > 0.001)
                        atskir << QStringLiteral("%1: %2 pret %3").arg(k).arg(teksts(x), teksts(visi[k]));
                EXPECT_EQ(atskir, QStringList()) << "the sales tab's client tables";
            }
        }

        // the turnover report's rows of each department, folded into its columns
        for (int n : nodalas) {
            ApgrozijumaPieprasijums a;
            a.DatNo = no;
            a.DatLidz = lidz;
            // the selection gives the department to every branch, as the selection dialog does
            a.NodalasWhere.add(QStringLiteral("ISNODALA"), db::Op::Equal, {n});
            a.NodalaNoWhere.add(QStringLiteral("ISNODALANO"), db::Op::Equal, {n});
            a.NodalaUzWhere.add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {n});
            const ApgrozijumaSql sql =
                ApgrozijumaVaicajums(a, ApgrozijumaSakumaBaze(c(), nullptr, a, [] { return false; }));
            db::Query q(c(), sql.teksts);
            q.setParams(sql.parametri);
            std::map<Vieta, ApgrozijumaKolonnas> kol;
            for (q.open(); !q.eof(); q.next())
                kol[{q.field(u"ISPRECE").asInt(), n}] += SalocitRindu(
                    q, false, [](int f, double d, double) { return SalocitApgrozijumu(f, d, 0, 0, 0, 0); });
            std::map<Vieta, double> sak, san, izr, atg, pno, puz, beig;
            for (const auto& [v, k] : kol) {
                sak[v] = k.SAK_ATLIK, san[v] = k.SANEMTS, izr[v] = k.IZRAKST, atg[v] = k.ATGR;
                pno[v] = k.PARV_NO, puz[v] = k.PARV_UZ, beig[v] = k.BEIG_ATLIK;
            }
            auto nodalai = [n](const std::map<Vieta, double>& m) {
                std::map<Vieta, double> r;
                for (const auto& [v, x] : m)
                    if (v.second == n && std::abs(x) >= 0.0005) r[v] = x;
                return r;
            };
            auto tiriet = [](std::map<Vieta, double> m) {
                for (auto i = m.begin(); i != m.end();)
                    i = std::abs(i->second) < 0.0005 ? m.erase(i) : std::next(i);
                return m;
            };
            std::map<Vieta, double> atgr;
            for (const auto& [v, x] : nodalai(B))
                atgr[v] += x;
            for (const auto& [v, x] : nodalai(A))
                atgr[v] -= x;
            EXPECT_EQ(atskiribas(nodalai(S), tiriet(san)), QStringList()) << "SANEMTS " << n;
            EXPECT_EQ(atskiribas(nodalai(P), tiriet(izr)), QStringList()) << "IZRAKST " << n;
            EXPECT_EQ(atskiribas(tiriet(atgr), tiriet(atg)), QStringList()) << "ATGR " << n;
            EXPECT_EQ(atskiribas(nodalai(N), tiriet(pno)), QStringList()) << "PARV_NO " << n;
            EXPECT_EQ(atskiribas(nodalai(U), tiriet(puz)), QStringList()) << "PARV_UZ " << n;
            // Defined otherwise: the report's closing balance is its opening plus the period's documents.
            // A count inside the period is not a column of it; it reaches the figures through its
            // levelling documents (a sale or receipt of the difference), so until an act is levelled
            // the closing balance is the documents' book stock, not the count's.
            std::map<Vieta, double> gramata = nodalai(p.atlikumi(no.addDays(-1)));
            for (const Kustiba& k : p.kustibas)
                if (k.nodala == n && k.diena >= no && k.diena <= lidz) gramata[{k.prece, n}] += k.daudzums;
            EXPECT_EQ(atskiribas(tiriet(gramata), tiriet(beig)), QStringList()) << "BEIG_ATLIK " << n;
            EXPECT_EQ(atskiribas(nodalai(p.atlikumi(no.addDays(-1))), tiriet(sak)), QStringList())
                << "SAK_ATLIK " << n;

            // the printed turnover report of the department: each goods item's line as laid out
            if (no != periodi.front().first) continue;
            const auto f = std::make_unique<TPrApgrIzversta>(c());
            f->UzstaditPeriodu(no, lidz);
            f->UzstaditOpciju(QStringLiteral("PvnPamats"), 1);
            f->UzstaditNosacijumu(QStringLiteral("NodalasWhere"), a.NodalasWhere);
            f->UzstaditNosacijumu(QStringLiteral("NodalaNoWhere"), a.NodalaNoWhere);
            f->UzstaditNosacijumu(QStringLiteral("NodalaUzWhere"), a.NodalaUzWhere);
            const rep::Document doc = f->QuickRep1.prepare();
            const std::map<QString, int> preces = precesPecNosaukuma();
            const std::pair<const char*, std::map<Vieta, double>> kolonnas[] = {
                {"exSAK_ATLIK", nodalai(p.atlikumi(no.addDays(-1)))},
                {"exSANEMTS", nodalai(S)},
                {"exIZRAKST", nodalai(P)},
                {"exPARV_NO", nodalai(N)},
                {"exPARV_UZ", nodalai(U)},
                {"exATGR", tiriet(atgr)},
                {"exBEIG_ATLIK", tiriet(gramata)}};
            std::map<QString, std::map<Vieta, double>> drukats;
            int rindas = 0;
            for (const rep::Page& lp : doc.pages)
                for (const rep::PlacedBand& b : lp.bands) {
                    if (b.name != QLatin1String("GrupasBeigas")) continue;
                    int prece = -1;
                    for (const rep::Item& it : b.items)
                        if (it.element == QLatin1String("qrZovadeNosaukums"))
                            prece = preces.count(it.text.trimmed()) ? preces.at(it.text.trimmed()) : -1;
                    ASSERT_NE(prece, -1);
                    ++rindas;
                    for (const rep::Item& it : b.items)
                        if (std::abs(rodits(it.text)) >= 0.0005)
                            drukats[it.element][{prece, n}] = rodits(it.text);
                }
            if (!tiriet(gramata).empty()) EXPECT_GT(rindas, 0) << n;
            for (const auto& [kolonna, gaida] : kolonnas)
                EXPECT_EQ(atskiribas(gaida, drukats[QString::fromLatin1(kolonna)]), QStringList())
                    << "printed " << kolonna << " " << n;
        }
    }
}

// Money: every waybill's own total is its lines' total; a client's and a supplier's unpaid waybills,
// their debts and the balance under the payments window's list are the recount's.
void Saskana::Nauda() {
    if (!demo) ASSERT_GT(p.pavadzimes.size(), 300u);
    std::map<std::pair<int, int>, double> savas;
    for (const char* sql :
         {"SELECT 1, ISN, KOPSUMMA FROM O_PAVADZ", "SELECT 2, ISN, KOPSUMMA FROM O_PAVOUT"}) {
        db::Query q(c(), QString::fromLatin1(sql));
        for (q.open(); !q.eof(); q.next())
            savas[{q.field(0).asInt(), q.field(1).asInt()}] = q.field(2).asDouble();
    }
    int atskiras = 0;
    for (const Parskaitijums::Pavadzime& d : p.pavadzimes)
        if (core::moneyCents(savas[{d.puse, d.isn}] - d.summa) != 0 && ++atskiras < 10)
            ADD_FAILURE() << d.puse << "/" << d.isn << ": " << savas[{d.puse, d.isn}] << " pret " << d.summa;
    EXPECT_EQ(atskiras, 0);
    DokumentuSummas();
    KlientuBilance();

    // printed sales waybills: the sum to pay is the lines' total
    {
        const auto f = std::make_unique<TPrIzrPav>(c());
        f->UzstaditParametru(QStringLiteral("LietotajaVards"), d.LietotajaVards);
        int drukatas = 0;
        for (size_t i = 0; i < p.pavadzimes.size(); i += demo ? 1 : 37) {
            const Parskaitijums::Pavadzime& d = p.pavadzimes[i];
            if (d.puse != 2) continue;
            f->PavadzISN = d.isn;
            const rep::Document doc = f->QuickRep1.prepare();
            EXPECT_EQ(textsOf(doc, QStringLiteral("lbApmaksai")).join(QString()).trimmed(),
                      QString::number(d.summa, 'f', 2))
                << "printed waybill " << d.isn;
            ++drukatas;
        }
        if (!demo) EXPECT_GT(drukatas, 10);
    }

    int ar = 0;
    for (int puse : {1, 2})
        for (int klients : puse == 1 ? piegadataji : klienti.mid(0, 60)) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(puse).arg(klients).toStdString());
            std::map<int, double> gaida;
            double dokumenti = 0, saistits = 0;
            for (const Parskaitijums::Pavadzime& d : p.pavadzimes) {
                if (d.puse != puse || d.klients != klients) continue;
                dokumenti += d.summa;
                saistits += p.apmaksats[{puse, d.isn}];
                const double parads = core::roundMoney(d.summa - p.apmaksats[{puse, d.isn}]);
                if (core::moneyCents(parads) != 0) gaida[d.isn] = parads;
            }
            const std::vector<ParadaRinda> rindas = ParaduRindas(c(), puse, klients, {});
            std::map<int, double> ir;
            for (const ParadaRinda& r : rindas)
                if (core::moneyCents(r.paradSumma()) != 0) ir[r.isn] = core::roundMoney(r.paradSumma());
            EXPECT_EQ(ir, gaida);
            const ParaduBilance b = AprekinatBilanci(c(), klients, rindas);
            double parads = 0;
            for (const auto& [isn, x] : gaida)
                parads += x;
            EXPECT_EQ(core::moneyCents(b.atlikums()), core::moneyCents(parads));
            EXPECT_EQ(core::moneyCents(dokumenti - saistits), core::moneyCents(parads));
            if (p.samaksats.count({puse, klients})) {
                ++ar;
                // a payment links no more than it brought; the rest stays its overpayment, not debt
                EXPECT_LE(core::moneyCents(saistits), core::moneyCents(p.samaksats[{puse, klients}]));
            }
        }
    if (!demo) EXPECT_GT(ar, 30);
}

// Every other document kind's stored totals are its lines' own, each part rounded by the money rule:
// returns both ways, transfers at both prices, orders; a repricing act's change of the stock's value.
void Saskana::DokumentuSummas() {
    const struct {
        const char* veids;
        const char* sql;    // header key, then per line its value without VAT and its VAT
        const char* galvas; // header key and the stored totals in the same order
    } veidi[] = {
        {"O_ATGPAV",
         "SELECT ISATGPAV, CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100), CENA * DAUDZUMS * (1 + "
         "COALESCE(PIECENOJ, 0) / 100) * COALESCE(NODOKLIS, 0) / 100 FROM O_ATGPRC",
         "SELECT ISN, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA FROM O_ATGPAV"},
        {"O_PARPAV",
         "SELECT ISPARVPAV, PARD_CENA * DAUDZUMS, PARD_CENA * DAUDZUMS * COALESCE(NODOKLIS, 0) / 100 FROM "
         "O_PARPRC",
         "SELECT ISN, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA FROM O_PARPAV"},
        {"O_PARPAV iep.",
         "SELECT ISPARVPAV, CENA * DAUDZUMS, CENA * DAUDZUMS * COALESCE(NODOKLIS, 0) / 100 FROM O_PARPRC",
         "SELECT ISN, IEPBEZPVNSUMMA, IEPPVNSUMMA, IEPBEZPVNSUMMA + IEPPVNSUMMA FROM O_PARPAV"},
        {"O_PASPAV",
         "SELECT ISPASPAV, CENA * DAUDZUMS * (1 + COALESCE(ATLAIDE, 0) / 100), CENA * DAUDZUMS * (1 + "
         "COALESCE(ATLAIDE, 0) / 100) * COALESCE(NODOKLIS, 0) / 100 FROM O_PASPRC",
         "SELECT ISN, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA FROM O_PASPAV"},
    };
    for (const auto& v : veidi) {
        SCOPED_TRACE(v.veids);
        std::map<int, std::pair<double, double>> rindas;
        db::Query q(c(), QString::fromLatin1(v.sql));
        for (q.open(); !q.eof(); q.next()) {
            auto& x = rindas[q.field(0).asInt()];
            x.first += q.field(1).asDouble();
            x.second += q.field(2).asDouble();
        }
        int atskiras = 0, galvas = 0;
        db::Query g(c(), QString::fromLatin1(v.galvas));
        for (g.open(); !g.eof(); g.next()) {
            const auto i = rindas.find(g.field(0).asInt());
            if (i == rindas.end()) continue;
            ++galvas;
            const double bez = core::roundMoney(i->second.first), pvn = core::roundMoney(i->second.second);
            const qint64 gaida[] = {core::moneyCents(bez), core::moneyCents(pvn),
                                    core::moneyCents(core::roundMoney(bez + pvn))};
            for (int k = 0; k < 3; ++k)
                if (g.field(k + 1).isNull() || core::moneyCents(g.field(k + 1).asDouble()) != gaida[k]) {
                    if (++atskiras <= 5)
                        ADD_FAILURE() << v.veids << " " << g.field(0).asInt() << " kolonna " << k + 1 << ": "
                                      << (g.field(k + 1).isNull() ? QStringLiteral("tukša")
                                                                  : teksts(g.field(k + 1).asDouble()))
                                             .toStdString()
                                      << " pret " << QString::number(gaida[k] / 100.0, 'f', 2).toStdString();
                }
        }
        EXPECT_EQ(atskiras, 0) << v.veids;
        if (!demo) EXPECT_GT(galvas, 10) << v.veids;
    }

    // a repricing act: the sale value it adds to the stock, with VAT, at its lines' quantities
    db::Query a(c(), QStringLiteral("SELECT H.ISN, SUM((L.CENA_UZ - L.CENA_NO) * L.DAUDZUMS) FROM O_PARCPV H "
                                    "JOIN O_PARCPR L ON L.ISPARCPV = H.ISN GROUP BY H.ISN"));
    int akti = 0;
    for (a.open(); !a.eof(); a.next()) {
        ++akti;
        db::Query s(c(), QStringLiteral("SELECT ARPVN FROM PARCENPAVSUM(:I)"));
        s.setParam(u"I", a.field(0).asInt());
        s.open();
        EXPECT_NEAR(s.field(0).asDouble(), a.field(1).asDouble(), 0.005)
            << "PARCENPAVSUM " << a.field(0).asInt();
    }
    if (!demo) EXPECT_GE(akti, 2);
}

// The printed client balance over the whole history, buyers and suppliers: each client's closing
// figure is its waybills' totals less its returns and what it paid, each document at its own rounded
// total.
void Saskana::KlientuBilance() {
    std::map<int, double> gaida; // by client, as the firm's claim
    for (const Parskaitijums::Pavadzime& d : p.pavadzimes)
        gaida[d.klients] += d.puse == 2 ? d.summa : -d.summa;
    {
        db::Query q(c(),
                    QStringLiteral(
                        "SELECT H.ISKLIENT, H.FROM_WHAT, SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, "
                        "0) / 100)), SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, 0) / 100) * "
                        "COALESCE(L.NODOKLIS, 0) / 100) FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = "
                        "H.ISN GROUP BY H.ISN, H.ISKLIENT, H.FROM_WHAT"));
        for (q.open(); !q.eof(); q.next()) {
            const double summa = core::roundMoney(core::roundMoney(q.field(2).asDouble()) +
                                                  core::roundMoney(q.field(3).asDouble()));
            gaida[q.field(0).asInt()] += q.field(1).asInt() == 2 ? -summa : summa;
        }
    }
    for (const auto& [k, x] : p.samaksats)
        gaida[k.second] += k.first == 2 ? -x : x;
    QDate pirma, pedeja;
    for (const Parskaitijums::Pavadzime& d : p.pavadzimes) {
        if (!pirma.isValid() || d.datums < pirma) pirma = d.datums;
        if (!pedeja.isValid() || d.datums > pedeja) pedeja = d.datums;
    }
    const auto f = std::make_unique<TPrKlBilance>(c());
    f->UzstaditPeriodu(pirma, pedeja.addDays(40));
    const rep::Document doc = f->QuickRep1.prepare();
    // a supplier's figure is what the firm owes it
    std::map<QString, int> pecVarda;
    std::set<int> pirceji;
    db::Query k(c(), QStringLiteral("SELECT GNOS, ISN, PIRCEJS FROM N_KLIENT"));
    for (k.open(); !k.eof(); k.next()) {
        pecVarda[k.field(0).asString().trimmed()] = k.field(1).asInt();
        if (k.field(2).asString() == QLatin1String("T")) pirceji.insert(k.field(1).asInt());
    }
    std::map<QString, QString> ir, sagaidits;
    const QStringList vardi = textsOf(doc, QStringLiteral("ShKlientaRekviziti")),
                      beigas = textsOf(doc, QStringLiteral("shKlientaBeigas"));
    ASSERT_EQ(vardi.size(), beigas.size());
    for (int i = 0; i < vardi.size(); ++i) {
        const QString vards = vardi[i].section(QStringLiteral(" Reģ. Nr :"), 0, 0).trimmed();
        const auto v = pecVarda.find(vards);
        ASSERT_NE(v, pecVarda.end()) << vards.toStdString();
        ir[QString::number(v->second)] = beigas[i].trimmed();
    }
    for (const auto& [klients, x] : gaida)
        if (core::moneyCents(x) != 0 || ir.count(QString::number(klients)))
            sagaidits[QString::number(klients)] =
                QString::number(core::roundMoney(pirceji.count(klients) ? x : -x), 'f', 2);
    if (!demo) EXPECT_GT(ir.size(), 100u);
    EXPECT_EQ(atskiribas(sagaidits, ir), QStringList()) << "PrKlBilance";
}

// Stock value: the turnover report's opening and closing values at purchase and at sale prices, the
// book value an inventory act is compared with, and the current stock valued at the last purchase
// price and at the sale price, all equal the recount.
void Saskana::Vertibas() {
    const auto tiriet = [](std::map<Vieta, double> m) {
        for (auto i = m.begin(); i != m.end();)
            i = std::abs(i->second) < 0.005 ? m.erase(i) : std::next(i);
        return m;
    };
    // the turnover report at purchase prices and at sale prices, without VAT
    for (const auto& [no, lidz] : periodi)
        for (int cenas : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(no.toString(Qt::ISODate)).arg(cenas).toStdString());
            const std::map<Vieta, Vertiba> sakums = p.vertibas(no.addDays(-1));
            for (int n : nodalas) {
                ApgrozijumaPieprasijums a;
                a.DatNo = no;
                a.DatLidz = lidz;
                a.CenuPamats = cenas;
                a.PvnPamats = 1;
                a.NodalasWhere.add(QStringLiteral("ISNODALA"), db::Op::Equal, {n});
                a.NodalaNoWhere.add(QStringLiteral("ISNODALANO"), db::Op::Equal, {n});
                a.NodalaUzWhere.add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {n});
                const ApgrozijumaSql sql =
                    ApgrozijumaVaicajums(a, ApgrozijumaSakumaBaze(c(), nullptr, a, [] { return false; }));
                db::Query q(c(), sql.teksts);
                q.setParams(sql.parametri);
                std::map<Vieta, double> sak, beig;
                for (q.open(); !q.eof(); q.next()) {
                    const ApgrozijumaKolonnas k = SalocitRindu(q, true, [](int f, double d, double s) {
                        return SalocitApgrozijumu(f, d, s, 0, 0, 0);
                    });
                    const Vieta v{q.field(u"ISPRECE").asInt(), n};
                    sak[v] += k.S_SAK_ATLIK;
                    beig[v] += k.S_BEIG_ATLIK;
                }
                // the closing value is the opening value and the period's documents, as the quantity
                std::map<Vieta, double> gaidaSak, gaidaBeig;
                for (const auto& [v, x] : sakums)
                    if (v.second == n) gaidaSak[v] = gaidaBeig[v] = cenas == 0 ? x.iep : x.pard;
                for (const Kustiba& k : p.kustibas)
                    if (k.nodala == n && k.diena >= no && k.diena <= lidz)
                        gaidaBeig[{k.prece, n}] += k.daudzums * (cenas == 0 ? k.iep : k.pard);
                EXPECT_EQ(atskiribas(tiriet(gaidaSak), tiriet(sak), 0.005), QStringList())
                    << "S_SAK_ATLIK " << n;
                EXPECT_EQ(atskiribas(tiriet(gaidaBeig), tiriet(beig), 0.005), QStringList())
                    << "S_BEIG_ATLIK " << n;
            }
        }

    // the book value of each count: from the department's previous act, for the goods that act
    // counted, or for every goods item when the department has none
    for (const QDate& d : datumi())
        for (int n : nodalas) {
            const QDate ieprieks = InvSalidzinasana::IepriekshejaAkta(c(), nullptr, n, d);
            const QHash<int, InvSalidzinasana::IepSumma> s =
                InvSalidzinasana::IepSummas(c(), nullptr, n, ieprieks, d, false);
            for (const auto& [v, dienas] : p.akti) {
                if (v.second != n || !dienas.count(d)) continue;
                const auto pirms = dienas.lower_bound(d);
                const bool bezAkta = pirms == dienas.begin();
                if (bezAkta ? ieprieks != QDate(1900, 1, 1) : std::prev(pirms)->first != ieprieks) continue;
                double daudz = p.atlikums(v.first, n, d.addDays(-1));
                double vert = p.vertiba(v.first, n, d.addDays(-1)).iep;
                for (const Kustiba& k : p.kustibas)
                    if (k.prece == v.first && k.nodala == n && k.diena == d) {
                        daudz += k.daudzums;
                        vert += k.daudzums * k.iep;
                    }
                EXPECT_NEAR(s.value(v.first).daudzums, daudz, 0.0005) << v.first << "/" << n;
                EXPECT_NEAR(s.value(v.first).bezPvn, vert, 0.005) << v.first << "/" << n;
            }
        }

    // the current stock at the last purchase price over every department and at the first sale
    // price without VAT, line by line and in total
    const std::map<Vieta, double> beigas = p.atlikumi(QDate(9999, 12, 31));
    QDate pedeja;
    for (const Kustiba& k : p.kustibas)
        pedeja = std::max(pedeja, k.diena);
    // the first sale price as the firm set it, its repricing and promotion included; the
    // demonstration firm's as its cards hold it
    const auto pardosanasCena = [this](int prece) {
        if (!demo) return pardCenas.at(prece) / 1.21;
        return skaitlis(QStringLiteral("SELECT PARDCENA1 / (1 + COALESCE(NODOKLIS, 0) / 100) FROM N_KLPREC "
                                       "WHERE ISN = :P"),
                        {{"P", prece}});
    };
    std::map<int, double> kopa;
    for (const auto& [v, x] : beigas)
        kopa[v.first] += x;
    std::map<QString, QString> iepGaida, pardGaida;
    double iepKopa = 0, pardKopa = 0;
    for (const auto& [prece, x] : kopa) {
        if (std::abs(x) < 0.001) continue;
        const QString nos = db::scalar<QString>(
            c(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}}, QString());
        const double cena = p.pedejaCena(prece, 0, pedeja);
        const double pard = pardosanasCena(prece);
        iepGaida[nos] = QString::number(cena * x, 'f', 2);
        pardGaida[nos] = QString::number(pard * x, 'f', 2);
        iepKopa += cena * x;
        pardKopa += pard * x;
    }
    const auto f = std::make_unique<TPrInvAktsIepPard>(c());
    f->UzstaditPeriodu({}, pedeja);
    f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 9);
    const rep::Document doc = f->QuickRep1.prepare();
    const QStringList nos = textsOf(doc, QStringLiteral("PRECE")),
                      iep = textsOf(doc, QStringLiteral("IepSumma")),
                      pard = textsOf(doc, QStringLiteral("PardSumma"));
    ASSERT_EQ(nos.size(), iep.size());
    ASSERT_EQ(nos.size(), pard.size());
    std::map<QString, QString> iepIr, pardIr;
    for (int i = 0; i < nos.size(); ++i) {
        iepIr[nos[i]] = iep[i];
        pardIr[nos[i]] = pard[i];
    }
    EXPECT_EQ(atskiribas(iepGaida, iepIr), QStringList()) << "IepSumma";
    EXPECT_EQ(atskiribas(pardGaida, pardIr), QStringList()) << "PardSumma";
    EXPECT_NEAR(textsOf(doc, QStringLiteral("QRExpr1")).join(QString()).toDouble(), iepKopa, 0.006);
    EXPECT_NEAR(textsOf(doc, QStringLiteral("QRExpr2")).join(QString()).toDouble(), pardKopa, 0.006);

    // the current stock by goods groups: each department's stock at its own last purchase price with
    // VAT, a newer transfer in included (any department's where it has neither)
    double grupas = 0;
    for (const auto& [v, x] : beigas) {
        double cena = p.pedejaCena(v.first, v.second, pedeja, true);
        if (cena == 0) cena = p.pedejaCena(v.first, 0, pedeja, true);
        grupas += x * cena;
    }
    const auto g = std::make_unique<TPrAtlikumiPrGrupasTek>(c());
    const rep::Document gd = g->QuickRep1.prepare();
    EXPECT_NEAR(textsOf(gd, QStringLiteral("KopaIEP_SUMMA")).join(QString()).toDouble(), grupas, 0.006);
}

namespace {
// How far a shown figure may be from the recount: half its last shown digit.
double pielaide(const QString& teksts) {
    const qsizetype p = std::max(teksts.lastIndexOf(QLatin1Char('.')), teksts.lastIndexOf(QLatin1Char(',')));
    const qsizetype cipari =
        p < 0 ? 0 : teksts.trimmed().size() - (p + 1) - (teksts.size() - teksts.trimmed().size());
    return 0.5 * std::pow(10.0, -double(std::max<qsizetype>(cipari, 0))) + 1e-9;
}
} // namespace

// The goods window with every department's stock column, as a clerk opens it from the menu: each
// group's goods, each column's figure the department's current stock.
void Saskana::PrecuLogaNodalas() {
    auto* w = atvert<Tn_klprec>(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks->on(w);
    QStringList visas;
    for (int n : nodalas)
        visas << QString::number(n);
    w->AtlasitasNodalas = visas.join(QLatin1Char(',')) + QLatin1Char(',');
    const std::map<QString, int> preces = precesPecNosaukuma();
    std::map<Vieta, double> tekosais;
    for (const auto& [v, x] : p.atlikumi(QDate(9999, 12, 31)))
        tekosais[v] = x;
    const QString grid = QStringLiteral("grdN_KLPREC");
    db::Query g(c(), QStringLiteral("SELECT DISTINCT ISPRGRUPA FROM N_KLPREC WHERE ISN > 1"));
    int salidzinatas = 0;
    std::map<Vieta, double> gaida, ir;
    for (g.open(); !g.eof(); g.next()) {
        QTreeWidgetItem* grupa = w->TreeView1->findKey(g.field(0).asInt());
        if (!grupa) continue;
        w->TreeView1->setCurrentItem(grupa);
        w->AtjaunotPrecuSarakstu();
        QCoreApplication::processEvents();
        for (int i = 0; i < logs.rows(grid); ++i) {
            const auto prece = preces.find(logs.cell(i, QStringLiteral("GNOS"), grid));
            if (prece == preces.end()) continue;
            for (int k = 0; k < nodalas.size(); ++k) {
                const QString lauks =
                    k == 0 ? QStringLiteral("ATLIKUMS") : QStringLiteral("ATLIKUMS%1").arg(k + 1);
                const QString t = logs.cell(i, lauks, grid);
                const Vieta v{prece->second, nodalas[k]};
                const double x = rodits(t), y = vertiba(tekosais, v.first, v.second);
                ++salidzinatas;
                if (std::abs(x - y) > pielaide(t)) {
                    gaida[v] = y;
                    ir[v] = x;
                }
            }
        }
    }
    // the rows the grid has read: its first block of every group
    if (!demo) EXPECT_GE(salidzinatas, 1000);
    EXPECT_EQ(atskiribas(gaida, ir), QStringList()) << "the goods window's department columns";
    w->close();
}

// The gross profit by departments opened from the menu for the first and the last month, each
// department's quantity and gross profit added as columns through its breakdown dialog: every goods
// row's department columns are the recount of that department's sales lines.
void Saskana::BrutoLoga() {
    auto* w = atvert<TBrutoPaNodalam>(
        {QStringLiteral("Atskaites"), QStringLiteral("Bruto peļņa precēm nodaļu griezumā")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks->on(w);
    const std::map<QString, int> preces = precesPecNosaukuma();
    // the departments the breakdown dialog offers
    std::vector<int> piedavatas;
    for (const AtverumaNodala& n : AtverumaNodalasSaraksts(c()))
        if (nodalas.contains(int(n.isn))) piedavatas.push_back(int(n.isn));
    if (!demo) ASSERT_EQ(piedavatas.size(), size_t(nodalas.size()));
    bool atverts = false;
    for (const auto& [no, lidz] : {periodi.front(), periodi.back()}) {
        SCOPED_TRACE(no.toString(Qt::ISODate).toStdString());
        w->filtrs.DatumsNo->setDate(no);
        w->filtrs.DatumsLidz->setDate(lidz);
        logs.press(QStringLiteral("Atjaunot datus"));
        if (!atverts) {
            klerks->inDialog([&](testlib::Window& d) {
                auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("lstSaraksts"));
                ASSERT_TRUE(l);
                for (int i = 0; i < l->count(); ++i) {
                    const QString k = l->item(i)->data(Qt::UserRole).toString();
                    if (k.endsWith(QLatin1String("_BRUTO")) || k.endsWith(QLatin1String("_DAUDZ")))
                        l->item(i)->setCheckState(Qt::Checked);
                }
                d.press(QStringLiteral("Aizvērt"));
            });
            logs.press(QStringLiteral("Atvērums"));
            atverts = true;
        }
        std::map<Vieta, double> daudz, bruto;
        for (const Parskaitijums::Pardots& r : p.pardots)
            if (r.diena >= no && r.diena <= lidz) {
                daudz[{r.prece, r.nodala}] += r.daudzums;
                bruto[{r.prece, r.nodala}] += r.realizets - r.iepirkts;
            }
        std::map<Vieta, double> gaidaD, irD, gaidaB, irB;
        int rindas = 0;
        const QString grid = QStringLiteral("grdBrutoPaNodalam");
        for (int i = 0; i < logs.rows(grid); ++i) {
            const auto prece = preces.find(logs.cell(i, QStringLiteral("PRECE"), grid).trimmed());
            if (prece == preces.end()) continue;
            ++rindas;
            for (int n : piedavatas) {
                const Vieta v{prece->second, n};
                const QString d = logs.cell(i, QStringLiteral("ISNODALA_%1_DAUDZ").arg(n), grid),
                              b = logs.cell(i, QStringLiteral("ISNODALA_%1_BRUTO").arg(n), grid);
                if (std::abs(rodits(d) - vertiba(daudz, v.first, n)) > pielaide(d))
                    gaidaD[v] = vertiba(daudz, v.first, n), irD[v] = rodits(d);
                if (std::abs(rodits(b) - vertiba(bruto, v.first, n)) > pielaide(b) + 1e-6)
                    gaidaB[v] = vertiba(bruto, v.first, n), irB[v] = rodits(b);
            }
        }
        if (!demo) EXPECT_GT(rindas, 100);
        EXPECT_EQ(atskiribas(gaidaD, irD), QStringList()) << "department quantity columns";
        EXPECT_EQ(atskiribas(gaidaB, irB, 0.005), QStringList()) << "department gross profit columns";
    }
    w->close();
}

// "Realizācija pa dienām" opened from the menu: for each month every goods item's quantity sold on
// each day, and beside them today's stock, as the caption beside the period says, whatever the period.
void Saskana::RealizacijaPaDienam() {
    auto* w = atvert<TRealizPaDienam>({QStringLiteral("Atskaites"), QStringLiteral("Realizācija pa dienām")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks->on(w);
    EXPECT_EQ(logs.text(QStringLiteral("lbTekosieAtlikumi")), QStringLiteral("Izmantoti tekošie atlikumi"));
    const std::map<QString, int> preces = precesPecNosaukuma();
    std::map<Vieta, double> tekosais;
    for (const auto& [v, x] : p.atlikumi(QDate(9999, 12, 31)))
        tekosais[{v.first, 0}] += x;
    const auto tiriet = [](std::map<Vieta, double> m) {
        for (auto i = m.begin(); i != m.end();)
            i = std::abs(i->second) < 0.05 ? m.erase(i) : std::next(i);
        return m;
    };
    const QString grid = QStringLiteral("grdSaraksts");
    for (const auto& [no, lidz] : periodi) {
        SCOPED_TRACE(no.toString(Qt::ISODate).toStdString());
        w->DatumsNo->setDate(no);
        w->DatumsLidz->setDate(lidz);
        logs.press(QStringLiteral("Atjaunot"));
        std::map<Vieta, double> pec, ir, atlikumi;
        for (const Kustiba& k : p.kustibas)
            if (k.veids == 'P' && k.diena >= no && k.diena <= lidz)
                pec[{k.prece, k.diena.day()}] -= k.daudzums;
        for (int i = 0; i < logs.rows(grid); ++i) {
            const auto prece = preces.find(logs.cell(i, QStringLiteral("PRECE"), grid));
            ASSERT_NE(prece, preces.end()) << logs.cell(i, QStringLiteral("PRECE"), grid).toStdString();
            atlikumi[{prece->second, 0}] = rodits(logs.cell(i, QStringLiteral("ATLIKUMS"), grid));
            for (int d = 1; d <= 31; ++d)
                if (const double x = rodits(logs.cell(i, QString::number(d), grid)); x != 0)
                    ir[{prece->second, d}] = x;
        }
        ASSERT_FALSE(pec.empty());
        EXPECT_EQ(atskiribas(tiriet(pec), ir, 0.051), QStringList()) << "dienas";
        EXPECT_EQ(atskiribas(tiriet(tekosais), tiriet(atlikumi), 0.051), QStringList()) << "ATLIKUMS";
    }
    logs.press(QStringLiteral("Aizvērt"));
}

// The goods card of a few goods over every department, previewed from the goods reports hub as a
// clerk asks for it: its closing balance, and its opening and closing values at the last purchase
// price (of the department of the card's first and last row).
void Saskana::KartinaLoga() {
    auto* h = atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->Kartina);
    QCoreApplication::processEvents();
    // the standard card of every document, approved or not
    h->rdAtskFormaKartima->findChildren<QRadioButton*>().at(0)->click();
    h->rdApstPrKartina->findChildren<QRadioButton*>().at(0)->click();
    QCoreApplication::processEvents();
    const QList<int> visas = izlase();
    const QDate no = periodi.front().first.addDays(9);
    QList<int> kartesNodalas;
    db::Query nq(c(), QStringLiteral("SELECT ISN FROM N_DEPART WHERE COALESCE(FLAG_3D, 'F') <> 'T'"));
    for (nq.open(); !nq.eof(); nq.next())
        kartesNodalas << nq.field(0).asInt();
    for (const QDate& d : datumi())
        for (int i = 0; i < visas.size(); i += 10) {
            const int prece = visas[i];
            const QString art =
                db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :P"),
                                    {{"P", prece}}, QString());
            if (art.isEmpty()) continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(prece).arg(d.toString(Qt::ISODate)).toStdString());
            h->DatumsNo->setDate(no);
            h->DatumsLidz->setDate(d);
            klerks->on(h).type(QStringLiteral("Zovade artikuls"), art);
            QStringList atlikumi;
            QString sak, beig;
            klerks->inDialog([&](testlib::Window& dlg) {
                auto* lp = dynamic_cast<rep::PreviewDialog*>(dlg.widget());
                ASSERT_TRUE(lp);
                atlikumi = textsOf(lp->document(), QStringLiteral("AtlikumsTXT"));
                sak = textsOf(lp->document(), QStringLiteral("shSakAtlSumma")).join(QString());
                beig = textsOf(lp->document(), QStringLiteral("shBeiguAtlSumma")).join(QString());
                // the moment of the closing: the last day's end, after its count
                EXPECT_EQ(textsOf(lp->document(), QStringLiteral("BeiguAtlTeksts")).join(QString()),
                          QStringLiteral("Beigu atlikums %1 beigās pēd. iep. cenās :")
                              .arg(d.toString(QStringLiteral("dd.MM.yyyy"))));
            });
            klerks->on(h).press(QStringLiteral("btPrintPrecuKartina"));
            EXPECT_EQ(klerks->shown(), QStringList());
            // the departments the first and last row name
            KartinasPieprasijums k;
            k.DatumsNo = no;
            k.DatumsLidz = d;
            k.PrecuWhere.add(QStringLiteral("ISPRECE"), db::Op::Equal, {prece});
            const PrecuKartina kart = LasitPrecuKartinu(c(), k);
            if (kart.rindas.empty()) {
                EXPECT_TRUE(atlikumi.isEmpty());
                continue;
            }
            // every department the hub's selection lists: the storage places of the 3D warehouse are
            // not among them
            double sakums = 0, beigas = 0;
            for (int n : kartesNodalas) {
                sakums += p.atlikums(prece, n, no.addDays(-1));
                beigas += p.atlikums(prece, n, d);
            }
            ASSERT_FALSE(atlikumi.isEmpty()) << klerks->dialogsRun().join(QLatin1Char(',')).toStdString()
                                             << " " << sak.toStdString() << "|" << beig.toStdString();
            EXPECT_NEAR(rodits(atlikumi.last().split(QLatin1Char(' '), Qt::SkipEmptyParts).last()), beigas,
                        0.0005);
            EXPECT_NEAR(rodits(sak), sakums * p.pedejaCena(prece, int(kart.rindas.front().IsNodala), no),
                        0.0005);
            EXPECT_NEAR(rodits(beig), beigas * p.pedejaCena(prece, int(kart.rindas.back().IsNodala), d),
                        0.0005);
        }
}

// The payments window as a clerk uses it: a new payment, a client's code, its side; the second page
// lists the client's unpaid documents with their debts and the balance under the list.
void Saskana::MaksajumiLoga() {
    auto* r = atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks->on(r);
    const auto lapa = [r](int i) {
        QTabBar* b = r->Lapas->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(i).center());
        QApplication::processEvents();
    };
    w.press(QStringLiteral("BtNew"));
    const QString grid = QStringLiteral("grdParaduList");
    int arParadu = 0;
    for (int puse : {1, 2})
        for (int klients : puse == 1 ? piegadataji.mid(0, 5) : klienti.mid(0, 60)) {
            const QString kods =
                db::scalar<QString>(c(), QStringLiteral("SELECT IDKODS FROM N_KLIENT WHERE ISN = :K"),
                                    {{"K", klients}}, QString());
            if (kods.isEmpty()) continue;
            SCOPED_TRACE(kods.toStdString());
            std::vector<qint64> gaida;
            qint64 kopa = 0;
            for (const Parskaitijums::Pavadzime& d : p.pavadzimes)
                if (d.puse == puse && d.klients == klients) {
                    const qint64 parads = core::moneyCents(d.summa - p.apmaksats[{puse, d.isn}]);
                    if (parads != 0) gaida.push_back(parads);
                    kopa += parads;
                }
            w.type(QStringLiteral("Kods"), kods);
            w.press(puse == 1 ? QStringLiteral("Saņemšanu") : QStringLiteral("Izrakstīšanu"));
            lapa(1);
            std::vector<qint64> ir;
            for (int i = 0; i < w.rows(grid); ++i)
                if (const qint64 x =
                        core::moneyCents(rodits(w.cell(i, QStringLiteral("Parāda summa"), grid))))
                    ir.push_back(x);
            if (!gaida.empty()) ++arParadu;
            std::sort(gaida.begin(), gaida.end());
            std::sort(ir.begin(), ir.end());
            EXPECT_EQ(ir, gaida);
            EXPECT_EQ(core::moneyCents(rodits(w.text(QStringLiteral("lbAtlikums")))), kopa);
            lapa(0);
        }
    if (!demo) EXPECT_GT(arParadu, 30);
    EXPECT_EQ(klerks->shown(), QStringList());
}
