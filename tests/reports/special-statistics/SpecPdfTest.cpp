/*
 * Exports five report forms to PDF, turns each file back into text with the external pdftotext
 * program and searches that text for three strings. A table pairs a factory for each form with its
 * expected strings, and one loop takes every row through the same steps: create, set period and
 * title, export, extract, compare. The forms share the fixture's connection and one output path,
 * so only the current form's PDF matters in each pass.
 */
#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "reports/special-statistics/PrApgrStrukturaForm.h"
#include "reports/special-statistics/PrApgrozHevantoForm.h"
#include "reports/special-statistics/PrBrutoPelnaKlientiemForm.h"
#include "reports/special-statistics/PrKlientiPrecuGrupasForm.h"
#include "reports/special-statistics/PrReazlizAtlikForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>
#include <functional>
#include <memory>

namespace {

// Each goods-group and client report saved as PDF from its preview shows its title, one of its lines
// and its totals as the reader's text tool reads them.
TEST_F(KrajumuTests, EveryFormsPdfShowsTitleLineAndTotals) {
    struct Gadijums {
        const char* virsraksts;
        // Returns a new form that the caller must own; the loop puts it straight into a
        // unique_ptr, so one form lives at a time.
        std::function<TPrAtskaite*()> forma;
        const char *rinda, *kopa;
    };
    // The expected lines come from the fixture's March sales: klienti[3] is stored as SIA Skolas
    // with address Iela 4 (index 3 plus 1), and water's group is Dzērieni.
    const Gadijums gadijumi[] = {
        {"REALIZĀCIJA PAR KLIENTIEM UN PREČU GRUPĀM", [this] { return new TPrKlientiPrecuGrupas(z.conn()); },
         "SIA Skolas / Iela 4", "Kopā :"},
        {"APGROZĪJUMA STRUKTŪRA PAR PREČU GRUPĀM", [this] { return new TPrApgrStruktura(z.conn()); },
         "Dzērieni", "Kopā :"},
        {"REALIZĀCIJA UN ATLIKUMI PAR PREČU GRUPĀM", [this] { return new TPrReazlizAtlik(z.conn()); },
         "Dzērieni", "Kopā :"},
        {"APGROZĪJUMS PAR PREČU GRUPĀM AR IESPĒJAMO BRUTTO PEĻŅU",
         [this] { return new TPrApgrozHevanto(z.conn()); }, "Dzērieni", "Kopā :"},
        {"BRUTTO PEĻŅA PAR KLIENTIEM PARĀDOT 3. PAPILDUS GRUPAS ZOVADE",
         [this] { return new TPrBrutoPelnaKlientiem(z.conn()); }, "SIA Skolas", "Kopā:"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.virsraksts);
        std::unique_ptr<TPrAtskaite> f(g.forma());
        f->UzstaditPeriodu(marts1, marts31);
        const QString virsraksts = QString::fromUtf8(g.virsraksts) + QStringLiteral(" 01.03.2024-31.03.2024");
        f->UzstaditVirsrakstu(virsraksts);
        const QString pdf = dir.file(QStringLiteral("forma.pdf"));
        testlib::arSesiju(*f).exportFile(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // False on a timeout after 30 seconds and also when the program can't be started; the
        // assertion then ends the whole test, so later forms are not tried.
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& t : {virsraksts, QString::fromUtf8(g.rinda), QString::fromUtf8(g.kopa)})
            EXPECT_TRUE(teksts.contains(t)) << t.toStdString() << "\n" << teksts.toStdString();
    }
}

} // namespace
