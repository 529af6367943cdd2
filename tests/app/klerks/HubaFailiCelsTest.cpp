#include "KlerkaFixture.h"
#include "common/data/MainFormDati.h"
#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/CodePage.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include "platform/proc/Zip.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "tests/testlib/DocxVeidne.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

// The hub over the demo's January 2026 with the report folder the test's own.
class HubaFailiCels : public KlerkaDiena {
protected:
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        KlerkaDiena::TearDown();
    }
    TAtskZovade* Hubs() {
        auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
        EXPECT_TRUE(h);
        // the user's report folder as the session sets it at sign-in
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        h->DatumsNo->setDate(QDate(2026, 1, 1));
        h->DatumsLidz->setDate(QDate(2026, 1, 31));
        return h;
    }
    void lapa(TAtskZovade* h, QWidget* l) {
        h->Lappuses->setCurrentWidget(l);
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    }
    static void izvelet(ui::RadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }
    static bool atspejota(QWidget* h, const char* poga) {
        return testlib::disabledCommands(h).contains(QString::fromLatin1(poga));
    }
    QString csv(const QString& nosaukums) {
        QFile f(tmp.file(nosaukums));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nosaukums.toStdString();
        return core::fromCp1257(f.readAll());
    }
    int xlsxRindas(const QString& nosaukums) {
        QVector<office::SheetTable> lapas;
        QString kluda;
        EXPECT_TRUE(office::SheetReader::read(tmp.file(nosaukums), lapas, &kluda)) << kluda.toStdString();
        return lapas.isEmpty() ? 0 : int(lapas[0].rows.size());
    }
};

// ADMIN writes the sales workbook of January from the gross-profit tab: the file in the report folder with
// the month's lines, the progress in the status bar and no message.
TEST_F(HubaFailiCels, SalesWorkbookFromGrossProfitTab) {
    TAtskZovade* h = Hubs();
    lapa(h, h->tabPiecenBruto);
    EXPECT_FALSE(atspejota(h, "btSalesDBF"));
    klerks.on(h).press(QStringLiteral("btSalesDBF"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // January's sales lines: the warehouse's three waybills and the shops' two
    EXPECT_EQ(xlsxRindas(QStringLiteral("Sales.XLSX")), 14);
    EXPECT_EQ(h->StatusBar1->currentMessage(), QStringLiteral("14 no 14"));
}

// A user without a report folder is asked where the files go (a cancel writes nothing); they land there
// under their own names, and the working folder is left to the report copies.
TEST_F(HubaFailiCels, WithoutAReportFolderTheClerkChoosesIt) {
    TAtskZovade* h = Hubs();
    DokumentuIzvade::AtskaisuKatalogs.clear();
    lapa(h, h->tabPiecenBruto);
    klerks.on(h).press(QStringLiteral("btSalesDBF"));
    ASSERT_EQ(klerks.filesAsked().size(), 1u);
    EXPECT_EQ(klerks.filesAsked()[0].kind, QStringLiteral("folder"));
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("Sales.XLSX"))));
    const QString mape = tmp.file(QStringLiteral("izvele"));
    ASSERT_TRUE(QDir().mkpath(mape));
    klerks.chooseFile(mape);
    klerks.on(h).press(QStringLiteral("btSalesDBF"));
    EXPECT_EQ(klerks.shown(), QStringList());
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(QDir(mape).filePath(QStringLiteral("Sales.XLSX")), lapas));
    EXPECT_EQ(lapas[0].rows.size(), 14);
    EXPECT_TRUE(DokumentuIzvade::AtskaisuKatalogs.isEmpty());
}

// ADMIN writes January's gross profit by departments with balances: the text column of average sale
// prices carries money with two decimals, for a sold item and for ones priced from their card (2.49 with
// 21 % VAT is 2.057851… without it).
TEST_F(HubaFailiCels, DepartmentsWithBalancesWorkbookShowsSalePricesAsMoney) {
    TAtskZovade* h = Hubs();
    lapa(h, h->tabPiecenBruto);
    izvelet(h->BruttoAtskVeids, 15);
    klerks.on(h).press(QStringLiteral("btAtskBrutto"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Fails BrutoPelnaNodalasAtlikumi.XLSX izveidots !!!")});
    QVector<office::SheetTable> lapas;
    QString kluda;
    ASSERT_TRUE(
        office::SheetReader::read(tmp.file(QStringLiteral("BrutoPelnaNodalasAtlikumi.XLSX")), lapas, &kluda))
        << kluda.toStdString();
    ASSERT_FALSE(lapas.isEmpty());
    const office::SheetTable& t = lapas[0];
    const int nos = t.fieldIndex(QStringLiteral("NOSAUKUMS")),
              cena = t.fieldIndex(QStringLiteral("PARD_CENA_BEZ_PVN"));
    ASSERT_GE(nos, 0);
    ASSERT_GE(cena, 0);
    QMap<QString, QString> cenas;
    for (const auto& r : t.rows)
        cenas.insert(r.value(nos).toString(), r.value(cena).toString());
    EXPECT_EQ(cenas.value(QStringLiteral("Sviests 82% 200 g")), QStringLiteral("2.89"));
    EXPECT_EQ(cenas.value(QStringLiteral("Trauku mazgāšanas līdzeklis 1 l")), QStringLiteral("2.06"));
    EXPECT_EQ(cenas.value(QStringLiteral("Veļas pulveris 3 kg")), QStringLiteral("7.43"));
}

// ADMIN chooses the sales report for orders on the ABC tab: its parameters open with the kind, the report
// button writes the file and names it.
TEST_F(HubaFailiCels, OrdersReportFromAbcTab) {
    TAtskZovade* h = Hubs();
    lapa(h, h->tabZovadeABC);
    EXPECT_FALSE(h->grpPardAtsakaite->isEnabled());
    izvelet(h->rdABC_3DVeids, 3);
    EXPECT_TRUE(h->grpPardAtsakaite->isEnabled());
    EXPECT_FALSE(atspejota(h, "btPrecuABC"));
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    h->dtPardAtskRealizNo->setDate(QDate(2026, 1, 1));
    h->dtPardAtskRealizLidz->setDate(QDate(2026, 1, 31));
    h->dtPardAtskPasutNo->setDate(QDate(2026, 1, 1));
    h->dtPardAtskPasutLidz->setDate(QDate(2026, 1, 31));
    klerks.on(h).press(QStringLiteral("btPrecuABC"));
    const QString cels = tmp.file(QStringLiteral("PardAtskaitePasutijumiem.CSV"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Izveidots fails ") + cels});
    const QStringList l = csv(QStringLiteral("PardAtskaitePasutijumiem.CSV")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l[0], QStringLiteral("Pārdošanas pārskata periods: 01.01.2026-31.01.2026"));
    EXPECT_TRUE(l[6].contains(QStringLiteral("Saņemts-Centrālā noliktava"))) << l[6].toStdString();
    EXPECT_GT(l.size(), 10);
    EXPECT_TRUE(h->StatusBar1->currentMessage().contains(QStringLiteral(" no ")))
        << h->StatusBar1->currentMessage().toStdString();

    // another kind with its own form turns the parameters off again
    izvelet(h->rdABC_3DVeids, 1);
    EXPECT_FALSE(h->grpPardAtsakaite->isEnabled());
}

// ADMIN writes the three transferred goods files from their tab over a January transfer between the demo's
// warehouse and shop: each named in the status bar and a message.
TEST_F(HubaFailiCels, TransferredGoodsFilesFromTheirTab) {
    {
        db::SaveScope s(c());
        db::Query q(c(),
                    QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) VALUES "
                                   "('15.01.2026', 'PV-1', 2, 3) RETURNING ISN"));
        q.open();
        const qint64 pz = q.field(0).asInt64();
        q.close();
        db::Query r(c(), QStringLiteral(
                             "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                             "VALUES (:PZ, 2, 6, 0.82, 1.19, 12)"));
        r.setParam(u"PZ", pz);
        r.exec();
        s.commit();
    }
    TAtskZovade* h = Hubs();
    lapa(h, h->tabParvietotasZovade);
    EXPECT_FALSE(atspejota(h, "btParvZovadeReport"));
    const char* faili[] = {"ZovadeParvietots.csv", "PrGrupasParvietots.XLSX", "PiegadatajiParvietots.XLSX"};
    for (int veids = 0; veids < 3; ++veids) {
        SCOPED_TRACE(veids);
        klerks.clearShown();
        izvelet(h->rdParvZovade, veids);
        klerks.on(h).press(QStringLiteral("btParvZovadeReport"));
        const QString zinojums = QStringLiteral("Fails ") + tmp.file(QString::fromLatin1(faili[veids])) +
                                 QStringLiteral(" izveidots");
        EXPECT_EQ(klerks.shown(), QStringList{zinojums});
        EXPECT_EQ(h->StatusBar1->currentMessage(), zinojums);
        EXPECT_TRUE(QFile::exists(tmp.file(QString::fromLatin1(faili[veids]))));
    }
    EXPECT_TRUE(
        csv(QStringLiteral("ZovadeParvietots.csv")).contains(QStringLiteral("Centrālā noliktava_PārvDaudz")));
    // a row per goods group moved in January: this transfer's milk and the demo's own of 13.01.2026,
    // dairy and bread
    EXPECT_EQ(xlsxRindas(QStringLiteral("PrGrupasParvietots.XLSX")), 2);
}

// ADMIN fills a balances template from the balances tab: the price number is checked first, the template is
// chosen in the file dialog (cancelling does nothing) and the document is made and opened.
TEST_F(HubaFailiCels, CurrentBalancesDocumentFromBalancesTab) {
    TAtskZovade* h = Hubs();
    lapa(h, h->InvAkts);
    izvelet(h->InvAktsVeids, 14);
    EXPECT_FALSE(atspejota(h, "btAtskInvAkts"));

    klerks.on(h).type(QStringLiteral("Cena Nr :"), QStringLiteral("17"));
    klerks.on(h).press(QStringLiteral("btAtskInvAkts"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Cenas Nr jābūt intervālā no 1 līdz 16 !!!")});

    klerks.clearShown();
    klerks.on(h).type(QStringLiteral("Cena Nr :"), QStringLiteral("1"));
    klerks.chooseFile(QString());
    klerks.on(h).press(QStringLiteral("btAtskInvAkts"));
    EXPECT_EQ(klerks.shown(), QStringList());

    const QString sablons = tmp.file(QStringLiteral("TekAtlik.docx"));
    testlib::makeDocx(
        sablons,
        QStringLiteral("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>[&lt;NODALA&gt;</w:t></w:r></w:p></w:tc>"
                       "<w:tc><w:p><w:r><w:t>&lt;PRECE&gt;</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r>"
                       "<w:t>&lt;DAUDZUMS&gt;]</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"),
        QString(), QString());
    static QStringList atvertie;
    atvertie.clear();
    const auto ieprieksejais = TFWord::AtvertFailu;
    TFWord::AtvertFailu = [](const QString& c) {
        atvertie << c;
        return true;
    };
    klerks.chooseFile(sablons);
    klerks.on(h).press(QStringLiteral("btAtskInvAkts"));
    TFWord::AtvertFailu = ieprieksejais;
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(atvertie.size(), 1);
    QByteArray xml;
    ASSERT_TRUE(proc::zipReadEntry(atvertie[0], QStringLiteral("word/document.xml"), xml));
    EXPECT_TRUE(QString::fromUtf8(xml).contains(QStringLiteral("Centrālā noliktava")));
}
