// Stock-taking acts saved as a register first opens, without the current stock's recount: the stock
// every report reads is the count, the current stock the goods window lists stays the documents' until
// the recount, and the window says so under its list.
#include "Klasifikatori/preces/N_klprecSarakstsForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "app/MainForm.h"
#include "common/data/MainFormDati.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Tree.h"
#include "sesija/Vaicajumi.h"
#include "tests/saskana/SaskanasFirma.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <cmath>
#include <set>

using namespace saskana;

namespace {

class SkaitisanaBezParrekina : public LoguFirma {
protected:
    void SetUp() override {
        Firma::SetUp();
        generet();
        // after the firm's last day, a count of thirty goods in each of two departments, the register's
        // recount option off
        const QDate diena(2026, 4, 1);
        for (int n : {nodalas[0], nodalas[1]}) {
            // goods the department holds, so its stock column lists them
            QList<int> kas;
            db::Query q(c(), QStringLiteral("SELECT FIRST 30 ISPRECE FROM O_TEKATLIK WHERE ISNODALA = :N AND "
                                            "NELEGALIZ = 'F' GROUP BY ISPRECE HAVING SUM(ATLIKUMS) > 5 "
                                            "ORDER BY ISPRECE"));
            q.setParam(u"N", n);
            for (q.open(); !q.eof(); q.next())
                kas << q.field(0).asInt();
            q.close();
            ASSERT_EQ(kas.size(), 30);
            atlikumi::AktaGalva g;
            g.nodala = n;
            g.datums = diena;
            g.nr = QStringLiteral("BEZ-%1").arg(n);
            const int isn = atlikumi::SaglabatGalvu(c(), d.LietotajaDati(), g, std::nullopt, {}, true);
            const atlikumi::AktaInfo a = atlikumi::LasitAktu(c(), isn);
            for (int i = 0; i < 30; ++i) {
                atlikumi::AktaRinda r;
                r.akts = isn;
                r.prece = kas[i];
                r.daudzums = i % 5;
                r.pardCena = 2;
                r.iepCena = 1;
                atlikumi::SaglabatRindu(c(), d.LietotajaDati(), d.FirmasDati(), a, r, false);
                skaititas.insert({r.prece, n});
            }
        }
        commit();
        p.lasit(c());
    }
    // The goods window from the menu with the two departments' stock columns.
    Tn_klprec* PrecuLogs() {
        auto* w = atvert<Tn_klprec>(
            {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
        if (w) w->AtlasitasNodalas = QStringLiteral("%1,%2,").arg(nodalas[0]).arg(nodalas[1]);
        return w;
    }
    // Each counted goods item's figure in the two stock columns, read from its group's list.
    std::map<Vieta, double> Raditais(Tn_klprec* w) {
        std::map<QString, int> pecNosaukuma;
        db::Query q(c(), QStringLiteral("SELECT GNOS, ISN FROM N_KLPREC"));
        for (q.open(); !q.eof(); q.next())
            pecNosaukuma[q.field(0).asString()] = q.field(1).asInt();
        testlib::Window logs = klerks->on(w);
        const QString grid = QStringLiteral("grdN_KLPREC");
        std::map<Vieta, double> r;
        int grupas = 0;
        db::Query g(c(), QStringLiteral("SELECT DISTINCT ISPRGRUPA FROM N_KLPREC WHERE ISN > 1"));
        for (g.open(); !g.eof(); g.next()) {
            QTreeWidgetItem* grupa = w->TreeView1->findKey(g.field(0).asInt());
            if (!grupa) continue;
            w->TreeView1->setCurrentItem(grupa);
            w->AtjaunotPrecuSarakstu();
            // every row, not only the first block the grid reads
            w->grdN_KLPREC->dataSet()->fetchAll();
            QCoreApplication::processEvents();
            ++grupas;
            for (int i = 0; i < logs.rows(grid); ++i) {
                const auto prece = pecNosaukuma.find(logs.cell(i, QStringLiteral("GNOS"), grid));
                if (prece == pecNosaukuma.end()) continue;
                for (int k = 0; k < 2; ++k) {
                    const Vieta v{prece->second, nodalas[k]};
                    if (!skaititas.count(v)) continue;
                    const QString lauks = k == 0 ? QStringLiteral("ATLIKUMS") : QStringLiteral("ATLIKUMS2");
                    r[v] = logs.cell(i, lauks, grid)
                               .trimmed()
                               .replace(QLatin1Char(','), QLatin1Char('.'))
                               .toDouble();
                }
            }
        }
        EXPECT_GT(grupas, 0);
        return r;
    }
    // The list form of the goods window with its total column: each counted goods item's total over
    // the two departments, and the list form itself, left open for its note.
    std::pair<std::map<int, double>, Tn_klprecSaraksts*> Kopejais(Tn_klprec* w) {
        auto* izvelne = qobject_cast<QMenuBar*>(w->layout()->menuBar());
        EXPECT_TRUE(izvelne);
        if (!izvelne) return {};
        auto* s = dynamic_cast<Tn_klprecSaraksts*>(klerks->openFromMenu(
            izvelne, {QStringLiteral("Atskaites"), QStringLiteral("Datu labošana saraksta formā")}));
        EXPECT_TRUE(s);
        if (!s) return {};
        testlib::showAndSettle(s);
        testlib::Window saraksts = klerks->on(s);
        const QString grid = QStringLiteral("grdn_klprecSaraksts");
        // the column chosen (again: the list is read anew once it is closed)
        klerks->inDialog([](testlib::Window& d) {
            d.tickItem(QStringLiteral("Atlikums kopējais"), true);
            d.press(QStringLiteral("btClose"));
        });
        saraksts.press(QStringLiteral("Kolonnas"));
        s->qSaraksts.fetchAll();
        QCoreApplication::processEvents();
        std::map<QString, int> pecNosaukuma;
        db::Query q(c(), QStringLiteral("SELECT GNOS, ISN FROM N_KLPREC"));
        for (q.open(); !q.eof(); q.next())
            pecNosaukuma[q.field(0).asString()] = q.field(1).asInt();
        std::set<int> skaititasPreces;
        for (const Vieta& v : skaititas)
            skaititasPreces.insert(v.first);
        std::map<int, double> r;
        for (int i = 0; i < saraksts.rows(grid); ++i) {
            const auto prece = pecNosaukuma.find(saraksts.cell(i, QStringLiteral("GNOS"), grid));
            if (prece == pecNosaukuma.end() || !skaititasPreces.count(prece->second)) continue;
            r[prece->second] = saraksts.cell(i, QStringLiteral("ATLIKUMS_KOP"), grid)
                                   .trimmed()
                                   .replace(QLatin1Char(','), QLatin1Char('.'))
                                   .toDouble();
        }
        return {r, s};
    }
    // Per counted goods item, its figures of the two departments added up.
    std::map<int, double> PecPreces(const std::map<Vieta, double>& m) const {
        std::map<int, double> r;
        for (const auto& [v, x] : m)
            r[v.first] += x;
        return r;
    }
    static QStringList Atskiribas(const std::map<int, double>& gaida, const std::map<int, double>& ir) {
        QStringList r;
        for (const auto& [p, x] : gaida) {
            const auto it = ir.find(p);
            const double y = it == ir.end() ? std::nan("") : it->second;
            if (!(std::abs(x - y) < 0.0005))
                r << QStringLiteral("%1: %2 against %3").arg(p).arg(teksts(x), teksts(y));
        }
        return r;
    }
    static QStringList Atskiribas(const std::map<Vieta, double>& gaida, const std::map<Vieta, double>& ir) {
        QStringList r;
        for (const auto& [v, x] : gaida) {
            const auto it = ir.find(v);
            const double y = it == ir.end() ? std::nan("") : it->second;
            if (!(std::abs(x - y) < 0.0005))
                r << QStringLiteral("%1/%2: %3 against %4")
                         .arg(v.first)
                         .arg(v.second)
                         .arg(teksts(x), teksts(y));
        }
        return r;
    }

    std::set<Vieta> skaititas;
    Parskaitijums p;
};

// The stock is the count everywhere the stock procedure reads it; the goods window's columns are the
// documents' current stock beside its note, and equal the count once the current stock is recounted.
TEST_F(SkaitisanaBezParrekina, GoodsWindowListsTheDocumentsStockAndSaysWhereTheCountIs) {
    std::map<Vieta, double> skaitits, dokumentu;
    for (const Vieta& v : skaititas) {
        skaitits[v] = p.atlikums(v.first, v.second, QDate(9999, 12, 31));
        EXPECT_NEAR(ZovadeAtlikumsProc(c(), nullptr, v.first, v.second, QDate(9999, 12, 31)), skaitits[v],
                    0.0005)
            << v.first << "/" << v.second;
        dokumentu[v] = TekosaisAtlikums(c(), v.first, v.second, QStringLiteral("K"));
    }
    // the acts left the current stock as the documents had it: most counted goods differ from it
    int atskiras = 0;
    for (const auto& [v, x] : skaitits)
        if (std::abs(x - dokumentu[v]) > 0.0005) ++atskiras;
    EXPECT_GT(atskiras, 20);

    Tn_klprec* w = PrecuLogs();
    ASSERT_TRUE(w);
    EXPECT_EQ(Atskiribas(dokumentu, Raditais(w)), QStringList()) << "the goods window before the recount";
    EXPECT_TRUE(w->lbTekosieAtlikumi->isVisible());
    EXPECT_TRUE(w->lbTekosieAtlikumi->text().startsWith(QStringLiteral("Izmantoti tekošie atlikumi: ")))
        << w->lbTekosieAtlikumi->text().toStdString();
    for (const char* kur : {"preces kartiņa", "atlikumu atskaites"})
        EXPECT_TRUE(w->lbTekosieAtlikumi->text().contains(QString::fromUtf8(kur))) << kur;
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());

    // the list form's total over both departments: the documents' too, with its own note
    {
        auto [kopejais, s] = Kopejais(w);
        ASSERT_TRUE(s);
        // the goods counted in both departments and those counted in one
        std::map<int, double> gaida = PecPreces(dokumentu);
        for (auto& [p, x] : gaida)
            for (int n : {nodalas[0], nodalas[1]})
                if (!skaititas.count({p, n})) x += TekosaisAtlikums(c(), p, n, QStringLiteral("K"));
        EXPECT_EQ(Atskiribas(gaida, kopejais), QStringList()) << "the list form's total before the recount";
        EXPECT_TRUE(s->lbTekosieAtlikumi->isVisible());
        EXPECT_TRUE(
            s->lbTekosieAtlikumi->text().startsWith(QStringLiteral("Izmantoti tekošie atlikumi (kopējais")))
            << s->lbTekosieAtlikumi->text().toStdString();
        for (const char* kur : {"preces kartiņa", "atlikumu atskaites"})
            EXPECT_TRUE(s->lbTekosieAtlikumi->text().contains(QString::fromUtf8(kur))) << kur;
        EXPECT_EQ(testlib::clippedTexts(s), QStringList());
        s->close();
    }

    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(Atskiribas(skaitits, Raditais(w)), QStringList()) << "the goods window after the recount";
    auto [kopejais, s] = Kopejais(w);
    ASSERT_TRUE(s);
    std::map<int, double> gaida;
    for (const auto& [v, x] : skaitits)
        gaida[v.first] = 0;
    for (auto& [p, x] : gaida)
        for (int n : {nodalas[0], nodalas[1]})
            x +=
                skaititas.count({p, n}) ? skaitits[{p, n}] : TekosaisAtlikums(c(), p, n, QStringLiteral("K"));
    EXPECT_EQ(Atskiribas(gaida, kopejais), QStringList()) << "the list form's total after the recount";
}

} // namespace
