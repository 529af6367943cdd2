/*
 * Drives the register window's copy and summary commands as a user would: open the list on a
 * waybill, trigger the action, answer the question from a prepared list, then read the messages
 * and the database. Answers must be queued before the trigger, because the question is asked
 * inside it. Each test ends by comparing stock and totals with a rebuild and by deleting the
 * window.
 */
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <QAction>
#include <QLineEdit>

namespace {

class IzrakstOperacijasFormTests : public IzrakstOperacijuVide {
protected:
    // the register standing on `isn`, with the list of all waybills
    TIzrakstisana* registrs(qint64 isn) {
        TIzrakstisana* r = GetIzrakstisana(nullptr);
        r->show();
        r->MakeO_PAVADZSQL(isn, true);
        EXPECT_EQ(r->Dati->TekosaPavadzime(), isn)
            << r->Dati->O_PAVADZ.count() << r->Dati->PedejaisSql.toStdString();
        return r;
    }
    // The highest key stands for the newest waybill, so an unchanged value means that no copy was
    // written.
    qint64 pedeja() { return qint64(skaitlis("SELECT MAX(ISN) FROM O_PAVOUT")); }
};

TEST_F(IzrakstOperacijasFormTests, CopyButtonTakesThePercentageFieldAndNamesSkippedLines) {
    ui::ScriptedMessages zinas;
    TIzrakstisana* r = registrs(pav);
    auto* procents = r->findChild<QLineEdit*>(QStringLiteral("shKopProc"));
    ASSERT_NE(procents, nullptr);
    procents->setText(QStringLiteral("30"));
    ASSERT_TRUE(r->Darbiba("BtKopet")->isEnabled());

    zinas.answers.push_back(ui::No);
    r->Darbiba("BtKopet")->trigger();
    EXPECT_EQ(pedeja(), pav);

    zinas.answers.push_back(ui::Yes);
    r->Darbiba("BtKopet")->trigger();
    ASSERT_GT(pedeja(), pav);
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pedeja());
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Atlikuma nepietiek, nenokopētas rindas: MAZ"));
    // The copied 30 % leaves the source: GAB 10 - 3 = 7, KG 7 - 2.1 = 4.9, PAK 2 - 0.6 = 1.4. GAB1
    // keeps its single piece, since 0.3 of a piece is not split off, and MAZ keeps all 5 because
    // its line was skipped for lack of stock.
    EXPECT_EQ(rindas(pav), (QStringList{"GABx7", "KGx4.9", "GAB1x1", "PAKx1.4", "MAZx5"}));
    EXPECT_EQ(r->Iestatijumi.KopProcents, QStringLiteral("30"));

    // out of range: the message, nothing written
    const qint64 bija = pedeja();
    procents->setText(QStringLiteral("120"));
    zinas.answers.push_back(ui::Yes);
    r->Darbiba("BtKopet")->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Kopēšanas procentam jābūt no 0 līdz 100 !!!"));
    EXPECT_EQ(pedeja(), bija);
    vienotiba();
    delete r;
}

TEST_F(IzrakstOperacijasFormTests, SummaryEntryWritesTheWaybillAndTheWorkbook) {
    // A program-wide setting, pointed at the test's own directory and emptied again at the end so
    // that later tests don't inherit it.
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    ui::ScriptedMessages zinas;
    const int b = pavadzime("L2");
    rinda(b, gab, 1, 4);
    // The new line changes both the header's total and the stock, so both are brought up to date
    // before the window opens; otherwise the final check would fail.
    PavadzimesSummuProc(b);
    commit();
    PrarekinatTekAtlikumus();
    commit();
    TIzrakstisana* r = registrs(b);
    QAction* x =
        r->Darbiba(IzvelnesVards(QStringLiteral("Summārās pavadzīmes veidošana no iezīmētajām pavadzīmēm")));
    ASSERT_TRUE(x && x->isEnabled());
    x->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Nav atlasīta neviena pavadzīme !!!"));

    r->IezimetVisas(r->grdO_PAVOUT);
    zinas.answers.push_back(ui::Yes);
    x->trigger();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Pavadzīmes nokopētas"));
    EXPECT_EQ(r->Dati->TekosaPavadzime(), pedeja());
    // Quantities are summed but held to what is left in stock. GAB would be 10 + 4 = 14, but 25 -
    // 14 leaves 11. MAZ has 1 - 5, nothing left, and drops out. PAK is a service and needs no
    // stock.
    EXPECT_EQ(rindas(pedeja()), (QStringList{"GABx11", "KGx7", "GAB1x1", "PAKx2"}));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("PZ_SUM.XLSX"))));
    vienotiba();
    DokumentuIzvade::AtskaisuKatalogs.clear();
    delete r;
}

} // namespace
