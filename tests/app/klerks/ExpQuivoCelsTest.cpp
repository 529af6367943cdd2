#include "KlerkaFixture.h"
#include "common/data/Epasts.h"
#include "dialogs/AtlaseAtskForm.h"
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "exchange/gramatvediba/QuivoParbaudeForm.h"
#include "settings/SysConForm.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "tests/peers/HorizonServeris.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include "platform/ui/Grid.h"
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <optional>

// ADMIN on the demonstration firm opens the accounting export from the menu, chooses the file's
// folder, ticks the document kinds of the demonstration month and exports them to Sorvelt with the XML
// and the mail; then clears the marks of the issued waybills, first answering No, then Yes.
namespace {
const QStringList kIzvelne = {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                              QStringLiteral("Uz QUIVO - Finansu Uskaites Sistēmu")};

int Atzimetas(db::Connection& c, const char* tabula) {
    return db::scalar<int>(
        c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QUIVO_EXPORT = 'T'").arg(QLatin1String(tabula)));
}
} // namespace

TEST_F(KlerkaDiena, AccountingExportOfTheMonthFromTheMenu) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    IerakstitEpastu pasts;
    w->Pasts = &pasts;
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // nothing ticked: nothing to export or clear
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{QStringLiteral("Dzēst eksporta pazīmi"), QStringLiteral("Eksportēt")}));
    EXPECT_EQ(w->DatumsNo->date(), QDate(2026, 1, 1));
    EXPECT_EQ(w->DatumsLidz->date(), QDate(2026, 1, 31));
    for (int i = 1; i < w->Lappuses->count(); ++i)
        EXPECT_TRUE(w->Lappuses->isTabEnabled(i)) << i;

    testlib::Window logs = klerks.on(w);
    klerks.chooseFile(tmp.file(QStringLiteral("jebkas.xlsx")));
    logs.press(QStringLiteral("Katalogs"));
    EXPECT_EQ(logs.text(QStringLiteral("shQuivoDir")), tmp.file(QStringLiteral("jebkas.xlsx")));
    for (const char* k :
         {"chkQuivoSanemsana", "chkQuivoApmaksa", "chkQuivoPavout", "chkQuivoAtgr", "chkQuivoParv"})
        logs.tick(QLatin1String(k), true);
    logs.tick(QStringLiteral("Sagatavot arī XML"), true);
    logs.tick(QStringLiteral("Nosūtīt uz e-mail"), true);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    // the department choice of the first selection: every department of the list
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Nodalas));
        EXPECT_TRUE(a->LapaRedzama(a->Agenti));
        EXPECT_FALSE(a->LapaRedzama(a->PrecuGrupas));
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        d.press(QStringLiteral("btClose"));
    });
    logs.press(QStringLiteral("btAtlase"));

    const int izrakstitas =
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS BETWEEN '01.01.2026' "
                             "AND '31.01.2026' AND (NELEGALIZ <> 'T' OR NELEGALIZ IS NULL) "
                             "AND (PVN_REVERSS <> 'T' OR PVN_REVERSS IS NULL)");
    ASSERT_GT(izrakstitas, 0);
    logs.press(QStringLiteral("Eksportēt"));
    const QString fails = tmp.file(QStringLiteral("QuivoExp.xlsx"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Eksports uz QUIVO pabeigts. Izveidots fails ") + fails});
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), izrakstitas);
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, QString(), t));
    EXPECT_EQ(t.fieldNames.size(), 27);
    EXPECT_GE(t.rows.size(), izrakstitas * 2);
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("QuivoExp.XML"))));
    ASSERT_EQ(pasts.vestules.size(), 1);
    EXPECT_EQ(pasts.vestules.first().teksts, QStringLiteral("QUIVO EXP"));

    // clearing the issued waybills' marks: No changes nothing, Yes clears them and logs it
    klerks.clearShown();
    for (const char* k : {"chkQuivoSanemsana", "chkQuivoApmaksa", "chkQuivoAtgr", "chkQuivoParv"})
        logs.tick(QLatin1String(k), false);
    klerks.answer(ui::No);
    logs.press(QStringLiteral("Dzēst eksporta pazīmi"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Vai dzēst eksporta pazīmi atlasītajām pavadzīmēm ?")});
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), izrakstitas);
    klerks.answer(ui::Yes);
    logs.press(QStringLiteral("Dzēst eksporta pazīmi"));
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), 0);
    EXPECT_GT(Atzimetas(c(), "O_PAVADZ") + Atzimetas(c(), "O_APMAKS"), 0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT LIST(BAZE) FROM O_OPERACIJAS WHERE TAUSTINS = 'QUIVOEXP'"),
              QStringLiteral("O_PAVOUT"));

    // the second run of the same month writes the issued waybills again, the others not
    klerks.clearShown();
    logs.press(QStringLiteral("Eksportēt"));
    ASSERT_TRUE(office::SheetReader::readSheet(fails, QString(), t));
    EXPECT_GE(t.rows.size(), izrakstitas * 2);
}

// The check boxes' interlocks as the clerk ticks them one after another: the clients alone untick the
// five kinds; payments, issued waybills and transfers untick the clients; receiving and returns do not.
TEST_F(KlerkaDiena, AccountingExportBoxesKeepTheClientsApart) {
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    QCheckBox* const kastes[] = {w->chkQuivoSanemsana, w->chkQuivoApmaksa, w->chkQuivoPavout,
                                 w->chkQuivoAtgr,      w->chkQuivoParv,    w->chkQuivoKlienti};
    const auto stavoklis = [&] {
        QString s;
        for (QCheckBox* k : kastes)
            s += k->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    };
    struct Solis {
        const char* kaste;
        bool ieslegt;
        const char* pec; // receiving, payments, issued, returns, transfers, clients
    } const soli[] = {
        {"chkQuivoSanemsana", true, "x....."}, {"chkQuivoApmaksa", true, "xx...."},
        {"chkQuivoPavout", true, "xxx..."},    {"chkQuivoAtgr", true, "xxxx.."},
        {"chkQuivoParv", true, "xxxxx."},      {"chkQuivoKlienti", true, ".....x"},
        {"chkQuivoSanemsana", true, "x....x"}, {"chkQuivoAtgr", true, "x..x.x"},
        {"chkQuivoApmaksa", true, "xx.x.."},   {"chkQuivoKlienti", true, ".....x"},
        {"chkQuivoKlienti", false, "......"},  {"chkQuivoPavout", true, "..x..."},
        {"chkQuivoKlienti", true, ".....x"},   {"chkQuivoParv", true, "....x."},
    };
    for (const Solis& s : soli) {
        SCOPED_TRACE(std::string(s.kaste) + (s.ieslegt ? " on" : " off"));
        logs.tick(QLatin1String(s.kaste), s.ieslegt);
        EXPECT_EQ(stavoklis(), QLatin1String(s.pec));
    }
    // the Jumis and Zalktis transfer boxes test the Sorvelt transfers' box, whichever was clicked
    w->chkQuivoKlienti->setChecked(true);
    w->chkZalktisParv->setChecked(true);
    EXPECT_TRUE(w->chkQuivoKlienti->isChecked());
}

// The split and reverse-VAT boxes alone make an export: the demonstration month split by goods, the
// second run writing no rows; then the export check opens beside the window, lists the month and,
// without a Sorvelt database, shows no status.
TEST_F(KlerkaDiena, AccountingExportSplitByGoodsAndItsCheck) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    w->shQuivoDir->setText(tmp.file(QStringLiteral("QuivoExp.xlsx")));
    testlib::Window logs = klerks.on(w);
    for (const char* k : {"chkSorveltDalSanem", "chkSorveltDalIzrakst", "chkSorveltDalParv", "chkSorveltDalAtgr",
                          "chkSorveltRevSanem", "chkSorveltRevIzrakst", "chkSorveltRevAtgr"})
        logs.tick(QLatin1String(k), true);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    logs.press(QStringLiteral("Eksportēt"));
    const QString fails = tmp.file(QStringLiteral("QuivoExp.xlsx"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().startsWith(QStringLiteral("Eksports uz QUIVO pabeigts. Izveidots fails ") + fails));
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, QString(), t));
    EXPECT_GT(t.rows.size(), 0);
    EXPECT_GT(Atzimetas(c(), "O_PAVOUT"), 0);
    klerks.clearShown();
    logs.press(QStringLiteral("Eksportēt"));
    ASSERT_TRUE(office::SheetReader::readSheet(fails, QString(), t));
    EXPECT_EQ(t.rows.size(), 0);

    logs.press(QStringLiteral("Eksporta pārbaude"));
    auto* p = QuivoParbaude;
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(testlib::clippedTexts(p), QStringList());
    p->DatumsNo->setDate(QDate(2026, 1, 1));
    p->DatumsLidz->setDate(QDate(2026, 1, 31));
    p->Pieslegties();
    p->MakeSQL();
    testlib::Window parb = klerks.on(p);
    ASSERT_GT(parb.rows(QStringLiteral("grdQuivoParbSaraksts")), 0);
    EXPECT_EQ(parb.cell(0, QStringLiteral("Statuss"), QStringLiteral("grdQuivoParbSaraksts")), QString());
    // a second press shows the same window
    logs.press(QStringLiteral("Eksporta pārbaude"));
    EXPECT_EQ(QuivoParbaude, p);
}

// The Jumis tab from the menu: the folder chosen, the receiving and issued waybills of the demonstration
// month exported to Tilde.xml with their partners in Klienti.xml, each waybill marked; a second run writes no
// document; an empty folder is refused with its message.
TEST_F(KlerkaDiena, AccountingExportToJumisFromTheMenu) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    QTabBar* cilnes = w->Lappuses->tabBar();
    QTest::mouseClick(cilnes, Qt::LeftButton, {}, cilnes->tabRect(w->Lappuses->indexOf(w->tabTilde)).center());
    ASSERT_EQ(w->Lappuses->currentWidget(), w->tabTilde);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // the run can always write the partners
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window logs = klerks.on(w);

    logs.press(QStringLiteral("btTildeExp"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav ievadīts saglabāšanas katalogs !!!")});
    klerks.clearShown();

    const QString tilde = tmp.file(QStringLiteral("Tilde.xml"));
    klerks.chooseFile(tilde);
    logs.press(QStringLiteral("btTildeDir"));
    EXPECT_EQ(logs.text(QStringLiteral("shTILDESJUMISDir")), QDir::toNativeSeparators(tilde));
    logs.tick(QStringLiteral("chkTildeSanemsana"), true);
    logs.tick(QStringLiteral("chkTildePavout"), true);
    logs.type(QStringLiteral("edTildeDimKods"), QString());
    const int sanemtas = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_DEPART D ON "
                            "D.ISN = H.ISNODALA WHERE H.DAT_PAVADZ BETWEEN :NO AND :LIDZ AND H.NELEGALIZ <> 'T' AND "
                            "(H.QUIVO_EXPORT IS NULL OR H.QUIVO_EXPORT IN (' ', 'F')) AND H.BEZPVNSUMMA >= 0"),
        {{QStringLiteral("NO"), w->DatumsNo->date()}, {QStringLiteral("LIDZ"), w->DatumsLidz->date()}});
    const int gaidits = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_DEPART D ON "
                            "D.ISN = H.ISNODALA WHERE H.DATUMS BETWEEN :NO AND :LIDZ AND (H.NELEGALIZ <> 'T' OR "
                            "H.NELEGALIZ IS NULL) AND (H.QUIVO_EXPORT IS NULL OR H.QUIVO_EXPORT IN (' ', 'F')) AND "
                            "H.BEZPVNSUMMA >= 0"),
        {{QStringLiteral("NO"), w->DatumsNo->date()}, {QStringLiteral("LIDZ"), w->DatumsLidz->date()}});
    ASSERT_GT(gaidits, 0);
    logs.press(QStringLiteral("btTildeExp"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Pavadzīmju eksports uz Tildi pabeigts !!!")});
    // the emptied dimension code got its default
    EXPECT_EQ(logs.text(QStringLiteral("edTildeDimKods")), QStringLiteral("10"));
    const auto skaits = [](const QString& fails, const char* elements) {
        QFile f(fails);
        return f.open(QIODevice::ReadOnly) ? int(QString::fromUtf8(f.readAll()).count(QLatin1String(elements))) : -1;
    };
    EXPECT_EQ(skaits(tilde, "<FinancialDoc>"), sanemtas + gaidits);
    EXPECT_EQ(skaits(tilde, "<DocDimensionCode>10</DocDimensionCode>"), sanemtas + gaidits);
    EXPECT_EQ(Atzimetas(c(), "O_PAVADZ"), sanemtas);
    EXPECT_GT(skaits(tmp.file(QStringLiteral("Klienti.xml")), "<Partner>"), 0);
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), gaidits);
    klerks.clearShown();
    logs.press(QStringLiteral("btTildeExp"));
    EXPECT_EQ(skaits(tilde, "<FinancialDoc>"), 0);
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), gaidits);
}

// The Zalktis tab from the menu: the folder chosen, the receiving and issued waybills of the
// demonstration month written to Zalktis.xml, again by a second run, nothing marked.
TEST_F(KlerkaDiena, AccountingExportToZalktisFromTheMenu) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    QTabBar* cilnes = w->Lappuses->tabBar();
    QTest::mouseClick(cilnes, Qt::LeftButton, {}, cilnes->tabRect(w->Lappuses->indexOf(w->tabZalktis)).center());
    ASSERT_EQ(w->Lappuses->currentWidget(), w->tabZalktis);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window logs = klerks.on(w);
    const QString fails = tmp.file(QStringLiteral("Zalktis.xml"));
    klerks.chooseFile(fails);
    logs.press(QStringLiteral("btZalktisDir"));
    logs.tick(QStringLiteral("chkZalktisSanemsana"), true);
    logs.tick(QStringLiteral("chkZalktisIzrakst"), true);
    const db::Params periods{{QStringLiteral("NO"), w->DatumsNo->date()}, {QStringLiteral("LIDZ"), w->DatumsLidz->date()}};
    const int gaidits =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN "
                                            "N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DAT_SANEM BETWEEN :NO AND :LIDZ AND "
                                            "H.NELEGALIZ <> 'T'"),
                        periods) +
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN "
                                            "N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DATUMS BETWEEN :NO AND :LIDZ AND "
                                            "(H.NELEGALIZ <> 'T' OR H.NELEGALIZ IS NULL) AND (K.PERSONA <> 'T' OR "
                                            "K.PERSONA IS NULL)"),
                        periods);
    ASSERT_GT(gaidits, 0);
    const auto dokumenti = [&] {
        QFile f(fails);
        return f.open(QIODevice::ReadOnly) ? int(QString::fromUtf8(f.readAll()).count(QStringLiteral("<Dokuments>"))) : -1;
    };
    for (int reize = 0; reize < 2; ++reize) {
        klerks.clearShown();
        logs.press(QStringLiteral("btZalktisExport"));
        EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Pavadzīmju eksports uz Zalkti pabeigts !!!")});
        EXPECT_EQ(dokumenti(), gaidits);
    }
    EXPECT_EQ(Atzimetas(c(), "O_PAVADZ") + Atzimetas(c(), "O_PAVOUT"), 0);
}

// The check window keeps what the clerk arranged, as every window does: its size and its list's column
// order and widths are there again once it is opened anew from the export window.
TEST_F(KlerkaDiena, AccountingExportCheckKeepsItsArrangement) {
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    logs.press(QStringLiteral("Eksporta pārbaude"));
    TQuivoParbaude* p = QuivoParbaude;
    ASSERT_TRUE(p);
    testlib::showAndSettle(p);
    p->resize(p->size() - QSize(60, 40));
    const QSize izmers = p->size();
    QHeaderView* h = p->grdQuivoParbSaraksts->horizontalHeader();
    h->moveSection(5, 0);
    h->resizeSection(h->logicalIndex(1), 170);
    // the columns in display order with their widths
    const auto izkartojums = [](const TQuivoParbaude* logs) {
        QStringList k;
        for (const ui::ColumnSpec& c : logs->grdQuivoParbSaraksts->columns())
            k << c.field + QLatin1Char(':') + QString::number(c.width);
        return k;
    };
    const QStringList kartiba = izkartojums(p);
    ASSERT_EQ(kartiba.size(), 6);
    EXPECT_TRUE(kartiba.first().startsWith(QStringLiteral("STATUSS:")));
    p->close();
    delete p;
    ASSERT_EQ(QuivoParbaude, nullptr);

    logs.press(QStringLiteral("Eksporta pārbaude"));
    p = QuivoParbaude;
    ASSERT_TRUE(p);
    testlib::showAndSettle(p);
    EXPECT_EQ(p->size(), izmers);
    EXPECT_EQ(izkartojums(p), kartiba);
}

// The settings window's "Atgriešanas konti" opens the returns' posting map: a set without a name is
// refused, a new one saved, saved again unchanged, and deleted after its question; each leaves its log row.
TEST_F(KlerkaDiena, ReturnsPostingAccountsFromTheSettingsWindow) {
    auto* s = Atvert<TSysCon>({QStringLiteral("Serviss"), QStringLiteral("Sistēmas iestatīšana")});
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->btAtgrKonti->isEnabled());
    const auto zurnals = [&](const char* k) {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_ATGRKONTI' AND "
                                                   "TAUSTINS = '%1'").arg(QLatin1String(k)));
    };
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_TRUE(testlib::disabledCommands(d.widget()).contains(QStringLiteral("Saglabāt")));
        d.press(QStringLiteral("Jauns"));
        d.press(QStringLiteral("Saglabāt"));
        d.type(QStringLiteral("Nosaukums"), QStringLiteral("Atgriesana Riga"));
        d.type(QStringLiteral("PIEG_18_D"), QStringLiteral("5310"));
        d.press(QStringLiteral("Saglabāt"));
        d.press(QStringLiteral("Labot"));
        d.press(QStringLiteral("Saglabāt"));
        // a new set given up by going back to the list
        d.press(QStringLiteral("Jauns"));
        d.type(QStringLiteral("Nosaukums"), QStringLiteral("Nesaglabats"));
        d.clickRow(0);
        klerks.answer(ui::Yes);
        d.press(QStringLiteral("Dzēst"));
        d.press(QStringLiteral("Aizvērt"));
    });
    s->btAtgrKonti->click();
    EXPECT_EQ(klerks.shown(), (QStringList{QStringLiteral("Nav ievadīts nosaukums !!!"),
                                           QStringLiteral("Vai tiešām vēlaties dzēst grāmatojumu ?")}));
    EXPECT_EQ(zurnals("J"), 1);
    EXPECT_EQ(zurnals("L"), 1);
    EXPECT_EQ(zurnals("D"), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATGRKONTI WHERE GNOS = 'Nesaglabats' OR GNOS = 'Atgriesana Riga'"), 0);
}

// A folder that is not there and a stop midway, from the window: the clerk is told, nothing is marked,
// no file stays and no end message claims one.
TEST_F(KlerkaDiena, AccountingExportThatCannotFinishLeavesNothing) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    const QString nav = tmp.file(QStringLiteral("nav/QuivoExp.xlsx"));
    logs.type(QStringLiteral("shQuivoDir"), nav);
    logs.tick(QStringLiteral("chkQuivoPavout"), true);
    logs.press(QStringLiteral("Eksportēt"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Katalogs %1 nav atrasts, eksports nenotiks !!!")
                                              .arg(tmp.file(QStringLiteral("nav")))});
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), 0);

    klerks.clearShown();
    logs.type(QStringLiteral("shQuivoDir"), tmp.file(QStringLiteral("QuivoExp.xlsx")));
    klerks.cancelJobAfter(1);
    logs.press(QStringLiteral("Eksportēt"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), 0);
    EXPECT_EQ(QDir(tmp.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files), QStringList());
}

// The first selection dialog narrows the issued waybills to one department, the second offers only the
// departments; the clients alone are exported without marking a document, and there is nothing to
// clear for them.
TEST_F(KlerkaDiena, AccountingExportOfOneDepartmentAndOfTheClients) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    IerakstitEpastu pasts;
    w->Pasts = &pasts;
    testlib::Window logs = klerks.on(w);
    logs.type(QStringLiteral("shQuivoDir"), tmp.file(QStringLiteral("QuivoExp.xlsx")));
    const QString fails = tmp.file(QStringLiteral("QuivoExp.xlsx"));

    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Nodalas));
        EXPECT_FALSE(a->LapaRedzama(a->Klienti));
        EXPECT_FALSE(a->LapaRedzama(a->Agenti));
        d.press(QStringLiteral("btClose"));
    });
    logs.press(QStringLiteral("btAtlaseUz"));
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        a->Lappuses->setCurrentWidget(a->Nodalas);
        QCoreApplication::processEvents();
        a->treeNodalas->clearSelection();
        const QList<QTreeWidgetItem*> v = a->treeNodalas->findItems(QStringLiteral("Veikals Centrs"),
                                                                    Qt::MatchContains | Qt::MatchRecursive);
        ASSERT_EQ(v.size(), 1);
        v[0]->setSelected(true);
        d.press(QStringLiteral("btClose"));
    });
    logs.press(QStringLiteral("btAtlase"));
    const QString menesis = QStringLiteral(
        "SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS BETWEEN '01.01.2026' AND '31.01.2026' "
        "AND (NELEGALIZ <> 'T' OR NELEGALIZ IS NULL) AND (PVN_REVERSS <> 'T' OR PVN_REVERSS IS NULL)");
    const int visas = db::scalar<int>(c(), menesis);
    const int nodalas = db::scalar<int>(c(), menesis + QStringLiteral(" AND ISNODALA = 3"));
    ASSERT_GT(nodalas, 0);
    ASSERT_LT(nodalas, visas);
    logs.tick(QStringLiteral("chkQuivoPavout"), true);
    logs.press(QStringLiteral("Eksportēt"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Eksports uz QUIVO pabeigts. Izveidots fails ") + fails});
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), nodalas);
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE QUIVO_EXPORT = 'T' AND ISNODALA <> 3"), 0);
    // no mail was asked for
    EXPECT_TRUE(pasts.vestules.isEmpty());

    // the clients alone: exported, nothing to clear, no document marked
    klerks.clearShown();
    logs.tick(QStringLiteral("chkQuivoKlienti"), true);
    EXPECT_FALSE(w->chkQuivoPavout->isChecked());
    // the clients alone have no marks to clear
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Dzēst eksporta pazīmi")});
    logs.press(QStringLiteral("Eksportēt"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Eksports uz QUIVO pabeigts. Izveidots fails ") + fails});
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, QString(), t));
    EXPECT_EQ(t.fieldNames.size(), 27);
    EXPECT_GT(t.rows.size(), 0);
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), nodalas);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The clerk opens the Grāls tab, is told a path is missing, picks the file's place, narrows the
// departments and exports both kinds of the demonstration month into Grals.xml.
TEST_F(KlerkaDiena, GralsStatementOfTheMonthFromTheMenu) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    w->Lappuses->setCurrentWidget(w->tabLursoft);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w->tabLursoft), QStringList());
    logs.press(QStringLiteral("btLursoftXMLExport"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav ievadīts saglabāšanas katalogs !!!")});
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("Grals.xml"))));

    klerks.clearShown();
    klerks.chooseFile(tmp.file(QStringLiteral("jebkas.xml")));
    logs.press(QStringLiteral("btLursoftXMLDir"));
    EXPECT_EQ(logs.text(QStringLiteral("edLursoftXMLDir")), tmp.file(QStringLiteral("jebkas.xml")));
    // the departments tab alone
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Nodalas));
        EXPECT_FALSE(a->LapaRedzama(a->Klienti));
        d.press(QStringLiteral("btClose"));
    });
    logs.press(QStringLiteral("btLursoftXMLAtlase"));
    logs.tick(QStringLiteral("chkGralsXmlSanemsana"), true);
    logs.tick(QStringLiteral("chkGralsXmlIzrakst"), true);
    logs.press(QStringLiteral("btLursoftXMLExport"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Pavadzīmju eksports uz Lursoft(Grāls) XML failu pabeigts !!! "
                             "Izveidots fails %1")
                  .arg(tmp.file(QStringLiteral("Grals.xml"))));
    QFile f(tmp.file(QStringLiteral("Grals.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray baiti = f.readAll();
    const int pavadzimes = db::scalar<int>(
        c(), "SELECT (SELECT COUNT(*) FROM O_PAVADZ JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT "
             "WHERE DAT_SANEM BETWEEN '01.01.2026' AND '31.01.2026' AND (NELEGALIZ <> 'T' OR NELEGALIZ IS NULL)) + "
             "(SELECT COUNT(*) FROM O_PAVOUT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
             "WHERE DATUMS BETWEEN '01.01.2026' AND '31.01.2026' AND (NELEGALIZ <> 'T' OR NELEGALIZ IS NULL)) FROM RDB$DATABASE");
    ASSERT_GT(pavadzimes, 0);
    EXPECT_EQ(baiti.count("<TrxSet>"), pavadzimes);
    EXPECT_TRUE(baiti.startsWith("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>\r\n"));
}

// The clerk opens the 1C tab, is told a path is missing (the cursor goes to it), picks the place and
// exports the demonstration month's waybills of the three kinds; they are marked, and a second run
// writes none of them again.
TEST_F(KlerkaDiena, OneCExportOfTheMonthFromTheMenu) {
    DemoDiena();
    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    w->Lappuses->setCurrentWidget(w->tab1C);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w->tab1C), QStringList());
    logs.press(QStringLiteral("bt1CExports"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav ievadīts saglabāšanas katalogs !!!")});
    EXPECT_EQ(w->focusWidget(), w->sh1CDir);

    klerks.clearShown();
    klerks.chooseFile(tmp.file(QStringLiteral("jebkas.xml")));
    logs.press(QStringLiteral("bt1C_Dir"));
    EXPECT_EQ(logs.text(QStringLiteral("sh1CDir")), tmp.file(QStringLiteral("jebkas.xml")));
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Nodalas));
        EXPECT_TRUE(a->LapaRedzama(a->Agenti));
        d.press(QStringLiteral("btClose"));
    });
    logs.press(QStringLiteral("bt1CAtlase"));
    for (const char* k : {"chk1CSanemsana", "chk1CPavout", "chk1CAtgr"})
        logs.tick(QLatin1String(k), true);
    const int izrakstitas = db::scalar<int>(
        c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS BETWEEN '01.01.2026' AND '31.01.2026' "
             "AND (NELEGALIZ <> 'T' OR NELEGALIZ IS NULL) AND (QUIVO_EXPORT IS NULL OR QUIVO_EXPORT <> 'T')");
    ASSERT_GT(izrakstitas, 0);
    logs.press(QStringLiteral("bt1CExports"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Pavadzīmju eksports uz 1C pabeigts !!!")});
    EXPECT_EQ(Atzimetas(c(), "O_PAVOUT"), izrakstitas);
    QFile f(tmp.file(QStringLiteral("1C.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray baiti = f.readAll();
    EXPECT_EQ(baiti.count("<vid>realizacija</vid>"), izrakstitas);
    f.close();
    klerks.clearShown();
    logs.press(QStringLiteral("bt1CExports"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("<document>"));
}

// The clerk opens the Horizon tab, is told each connection field that is missing (the cursor going to
// it), types them, looks at the selection and sends the demonstration month's issued waybills of one
// department to the service's stand-in: each is marked with the key the service gave, the buyers get
// theirs, a second press sends nothing. The withdrawal then clears the marks the service confirms.
TEST_F(KlerkaDiena, HorizonExportOfTheMonthFromTheMenu) {
    DemoDiena();
    testlib::HorizonServeris serveris;
    const QString menesis = QStringLiteral(
        "FROM O_PAVOUT WHERE DATUMS BETWEEN '01.01.2026' AND '31.01.2026' AND ISNODALA = 3 AND "
        "(NELEGALIZ <> 'T' OR NELEGALIZ IS NULL)");
    for (const QString& sql :
         {QStringLiteral("UPDATE N_DEPART SET HORIZON_ID = '5' WHERE ISN = 3"),
          QStringLiteral(
              "UPDATE N_KLIENT SET HORIZON_ID = 40 + ISN WHERE ISN IN (SELECT ISKLIENT FROM O_PAVOUT)"),
          QStringLiteral("UPDATE O_PAVOUT SET HORIZON_READY = 'T', QUIVO_EXPORT = 'F' WHERE DATUMS BETWEEN "
                         "'01.01.2026' AND '31.01.2026'")})
        db::Query(c(), sql).exec();
    for (const char* likme : {"21", "12", "5", "0"})
        db::Query(c(), QStringLiteral(
                           "INSERT INTO O_QUIVOKONTI (ISN, GNOS, ISNODALA, TIPS, PAMATS, OPERACIJA) VALUES "
                           "(GEN_ID(O_QUIVOKONTIGEN, 1), :G, 1, '61', '8%1', '1')")
                           .arg(QLatin1String(likme)))
            .setParam(u"G",
                      QStringLiteral("Izrakstīšana - Pārdošanas cenās ar %1% PVN").arg(QLatin1String(likme)))
            .exec();
    c().shared().commitRetaining();
    const int gaidits = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) ") + menesis);
    ASSERT_GT(gaidits, 0);
    serveris.Dokumenti(QStringLiteral("TNdmPvzSale/"), QStringLiteral("61"));

    auto* w = Atvert<TExpQuivo>(kIzvelne);
    ASSERT_TRUE(w);
    QTabBar* cilnes = w->Lappuses->tabBar();
    QTest::mouseClick(cilnes, Qt::LeftButton, {},
                      cilnes->tabRect(w->Lappuses->indexOf(w->tabHorizon)).center());
    ASSERT_EQ(w->Lappuses->currentWidget(), w->tabHorizon);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // no kind ticked: nothing to send; the withdrawal stays out of sight
    EXPECT_EQ(testlib::disabledCommands(w->tabHorizon), QStringList{QStringLiteral("Eksportēt")});
    EXPECT_FALSE(w->btDelHorizonExport->isVisible());
    testlib::Window logs = klerks.on(w);
    logs.tick(QStringLiteral("Izrakstītās pavadzīmes"), true);
    EXPECT_EQ(testlib::disabledCommands(w->tabHorizon), QStringList());

    logs.type(QStringLiteral("edHorizonAdrese"), QString());
    const struct {
        const char* lauks;
        QString vertiba;
        const char* zina;
    } lauki[] = {
        {"edHorizonAdrese", serveris.adrese(), "Nav ievādīta HORIZON REST vietne !!!"},
        {"edHorizonUserName", testlib::HorizonServeris::Lietotajs(), "Nav ievadīts lietotāja vārds !!!"},
        {"edHorizonPasword", testlib::HorizonServeris::Parole(), "Nav ievadīta partole !!!"}};
    for (const auto& l : lauki) {
        klerks.clearShown();
        logs.press(QStringLiteral("Eksportēt"));
        EXPECT_EQ(klerks.shown(), QStringList{QString::fromUtf8(l.zina)});
        EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>(QLatin1String(l.lauks)));
        logs.type(QLatin1String(l.lauks), l.vertiba);
    }
    EXPECT_TRUE(serveris.Celi().isEmpty());

    // the selection offers clients, client groups and agents
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Klienti));
        EXPECT_TRUE(a->LapaRedzama(a->KlientuGrupas));
        EXPECT_TRUE(a->LapaRedzama(a->Agenti));
        EXPECT_FALSE(a->LapaRedzama(a->Nodalas));
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        d.press(QStringLiteral("btClose"));
    });
    logs.press(QStringLiteral("&Atlase"));

    // the other departments have no Horizon key: they are named, their waybills left out; the
    // timer's tick while that box waits does not start a second run
    struct TaimerisKamatLodzins : ui::ScriptedMessages {
        TExpQuivo* w = nullptr;
        std::optional<bool> otrais;
        void show(const QString& t, const QString& virsraksts, ui::Icon i) override {
            ui::ScriptedMessages::show(t, virsraksts, i);
            if (!otrais) otrais = w->btHorizonExportsClick(nullptr);
        }
    };
    {
        TaimerisKamatLodzins lodzini;
        lodzini.w = w;
        logs.press(QStringLiteral("Eksportēt"));
        ASSERT_EQ(lodzini.shown.size(), 1);
        EXPECT_TRUE(lodzini.shown.first().contains(QStringLiteral("Nodaļas bez HORIZON ID :\n")));
        EXPECT_EQ(lodzini.otrais, std::optional<bool>(false));
    }
    EXPECT_EQ(serveris.Celi().size(), gaidits);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) ") + menesis +
                                       QStringLiteral(" AND QUIVO_EXPORT = 'T' AND HORIZON_ID > 10")),
              gaidits);
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE QUIVO_EXPORT = 'T' AND ISNODALA <> 3"), 0);
    klerks.clearShown();
    logs.press(QStringLiteral("Eksportēt"));
    EXPECT_EQ(serveris.Celi().size(), gaidits);

    // the withdrawal, shown for the service's staff: confirmed deletes clear the marks, another answer not
    db::Query q(c(), QStringLiteral("SELECT ISN, HORIZON_ID ") + menesis + QStringLiteral(" ORDER BY ISN"));
    QList<int> atslegas;
    for (q.open(); !q.eof(); q.next())
        atslegas << q.field(u"HORIZON_ID").asInt();
    for (int i = 0; i < atslegas.size(); ++i)
        serveris.Dzesana(QStringLiteral("TNdmPvzSale/"), atslegas[i], i == 0 ? 200 : 204);
    w->btDelHorizonExport->show();
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w->tabHorizon), QStringList());
    logs.press(QStringLiteral("Dzēst Horizon eksportu"));
    EXPECT_EQ(serveris.Celi().size(), 2 * gaidits);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) ") + menesis +
                                       QStringLiteral(" AND QUIVO_EXPORT = 'T'")),
              1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
