#include "tests/reports/grossprofit/BrutoFixture.h"

#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "reports/grossprofit/AtverumsIzveleBruttoNodForm.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"
#include "tests/reports/ramis/KartosanasZime.h"
#include "tests/testlib/AtceltDarbu.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QDir>
#include <QListWidget>
#include <QTest>

namespace {

// The window worked as a clerk works it, on the report fixture, with a registry file of its own.
class BrutoLogsTests : public BrutoTests {
protected:
    void SetUp() override {
        BrutoTests::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
    }
    void TearDown() override {
        delete logs;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = false;
    }
    // Opened and shown as the menu does; the period set on the pickers (the kit cannot type into them).
    TBrutoPaNodalam& atvert() {
        logs = BrutoPaNodalamDll(nullptr, z.dati);
        logs->filtrs.DatumsNo->setDate(marts1);
        logs->filtrs.DatumsLidz->setDate(marts31);
        testlib::showAndSettle(logs);
        klerks.on(logs).press(QStringLiteral("Atjaunot datus"));
        return *logs;
    }
    // A click on a column's title, where the clerk clicks it.
    void virsraksts(const QString& lauks) {
        ui::Grid* g = logs->grdBrutoPaNodalam;
        int kol = -1;
        for (int i = 0; i < g->columnCount(); ++i)
            if (g->columnField(i).compare(lauks, Qt::CaseInsensitive) == 0) kol = i;
        ASSERT_GE(kol, 0) << lauks.toStdString();
        QHeaderView* h = g->horizontalHeader();
        const int logiska = h->logicalIndex(kol);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(logiska) + h->sectionSize(logiska) / 2, 5));
    }
    QStringList kolonna(const QString& virsraksts) {
        QStringList r;
        testlib::Window w = klerks.on(logs);
        for (int i = 0; i < w.rows(); ++i)
            r << w.cell(i, virsraksts);
        return r;
    }
    // The breakdown dialog: ticks the items whose entry is listed, unticks the rest, closes.
    void atverums(const QStringList& ieraksti) {
        klerks.inDialog([&](testlib::Window& d) {
            auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("lstSaraksts"));
            ASSERT_TRUE(l);
            // check list items are ticked through their state: the kit ticks check boxes only
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setCheckState(ieraksti.contains(l->item(i)->data(Qt::UserRole).toString())
                                              ? Qt::Checked
                                              : Qt::Unchecked);
            EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
            d.press(QStringLiteral("Aizvērt"));
        });
        klerks.on(logs).press(QStringLiteral("Atvērums"));
    }
    QString nod(const char* veids, qint64 k) { return QStringLiteral("ISNODALA_%1_%2").arg(k).arg(veids); }

    testlib::WindowDriver klerks;
    TBrutoPaNodalam* logs = nullptr;
};

TEST_F(BrutoLogsTests, ClerkListsSortsAndBreaksDown) {
    TBrutoPaNodalam& w = atvert();
    testlib::Window k = klerks.on(&w);
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(&w), QStringList());
    EXPECT_EQ(kolonna("Zovade nosaukums"), (QStringList{"Kokmateriāli", "Maize", "Ūdens 0,5 l"}));
    EXPECT_EQ(kolonna("Bruto peļņa"), (QStringList{"0.00", "5.80", "2.00"}));
    EXPECT_EQ(kolonna("Kategorija"), (QStringList{"", "Pārtika", "Pārtika"}));
    // without a breakdown both share columns are filled: of the group's gross profit over every
    // department, and of the row's own sales (timber sells at cost: its group has no gross profit)
    const QStringList grupas = kolonna("Bruto peļņas % no grupas"), procenti = kolonna("%");
    ASSERT_EQ(grupas.size(), 3);
    EXPECT_EQ(grupas[0], "");
    EXPECT_NE(grupas[1], "");
    EXPECT_EQ(procenti[0], "0.00");
    EXPECT_NE(procenti[1], "");

    // the name again: descending; a share column: gross profit descending, twice alike
    ui::Grid& g = *w.grdBrutoPaNodalam;
    const QImage augosi = testlib::kartosanasZime(g, "PRECE");
    EXPECT_NE(augosi, testlib::bezKartosanasZimes(g, "PRECE"));
    virsraksts("PRECE");
    EXPECT_EQ(kolonna("Zovade nosaukums"), (QStringList{"Ūdens 0,5 l", "Maize", "Kokmateriāli"}));
    EXPECT_NE(testlib::kartosanasZime(g, "PRECE"), augosi);
    EXPECT_NE(testlib::kartosanasZime(g, "PRECE"), testlib::bezKartosanasZimes(g, "PRECE"));
    virsraksts("BrutoProcentsGrupa");
    virsraksts("BrutoProcentsGrupa");
    EXPECT_EQ(w.kartosana.lauks, "BRUTO_SUMMA");
    EXPECT_EQ(kolonna("Bruto peļņa"), (QStringList{"5.80", "2.00", "0.00"}));
    virsraksts("Kategorija"); // calculated: reloads, order kept
    EXPECT_EQ(kolonna("Bruto peļņa"), (QStringList{"5.80", "2.00", "0.00"}));
    EXPECT_EQ(testlib::kartosanasZime(g, "PRECE"), testlib::bezKartosanasZimes(g, "PRECE"));
    // the mark went to the gross profit, out of sight on the right
    EXPECT_EQ(g.columnField(g.header()->visualIndex(g.header()->sortIndicatorSection())), "BRUTO_SUMMA");

    // the shop's gross profit and the warehouse's quantity as columns of their own
    atverums({"Zovade nosaukums", "Bruto peļņa", "Bruto peļņas % no grupas", nod("BRUTO", veikals),
              nod("DAUDZ", nodala)});
    EXPECT_EQ(w.AtverumaNodalas(), QStringLiteral("%1,%2").arg(nodala).arg(veikals));
    EXPECT_EQ(w.IzveletieLauki,
              QStringLiteral("|Zovade nosaukums||Bruto peļņa||Bruto peļņas % no grupas||%1||%2|")
                  .arg(nod("DAUDZ", nodala), nod("BRUTO", veikals)));
    EXPECT_FALSE(w.grdBrutoPaNodalam->isColumnVisible(0)); // the article is not in the definition
    EXPECT_EQ(kolonna("Bruto peļņa Veikals Cēsis"), (QStringList{"4.200", "0.000", "0.000"}));
    EXPECT_EQ(kolonna("Realiz.daudz.Noliktava Rīga"), (QStringList{"2.000", "5.000", "3.000"}));
    // bread 5.80 and water 2.00 of their group's 7.80; timber's group made nothing: no share
    EXPECT_EQ(kolonna("Bruto peļņas % no grupas"), (QStringList{"74.36", "25.64", ""}));
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());

    // export: asked where (the clerk's cancel writes nothing), every column under the title the clerk
    // sees, the hidden ones too, figures as numbers
    k.press(QStringLiteral("Eksports uz XLSX"));
    ASSERT_EQ(klerks.filesAsked().size(), 1u);
    EXPECT_EQ(klerks.filesAsked()[0].kind, "save");
    EXPECT_EQ(klerks.filesAsked()[0].fileName, "BrutoPaNodalam.XLSX");
    EXPECT_TRUE(klerks.shown().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.XLSX")}).isEmpty());
    const QString kur = dir.file(QStringLiteral("bruto"));
    klerks.chooseFile(kur);
    k.press(QStringLiteral("Eksports uz XLSX"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_EQ(klerks.shown().last(), "Eksporta fails " + kur + ".XLSX izveidots !!!");
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(kur + QStringLiteral(".XLSX"), lapas));
    EXPECT_EQ(lapas[0].fieldNames.mid(0, 2), (QStringList{"Zovade artikuls", "Zovade nosaukums"}));
    const int bruto = lapas[0].fieldIndex(QStringLiteral("Bruto peļņa Veikals Cēsis"));
    const int daudz = lapas[0].fieldIndex(QStringLiteral("Realiz.daudz.Noliktava Rīga"));
    const int grupasDala = lapas[0].fieldIndex(QStringLiteral("Bruto peļņas % no grupas"));
    ASSERT_GE(bruto, 0);
    ASSERT_GE(daudz, 0);
    ASSERT_GE(grupasDala, 0);
    ASSERT_EQ(lapas[0].rows.size(), 3);
    EXPECT_EQ(lapas[0].rows[0][1].toString(), "Maize");
    EXPECT_EQ(lapas[0].rows[0][bruto], QVariant(4.2));
    EXPECT_EQ(lapas[0].rows[1][daudz], QVariant(5.0));
    EXPECT_NEAR(lapas[0].rows[0][grupasDala].toDouble(), 74.36, 0.005);
    EXPECT_FALSE(lapas[0].rows[2][grupasDala].isValid());
}

TEST_F(BrutoLogsTests, FiltersSupplierAndSearch) {
    TBrutoPaNodalam& w = atvert();
    testlib::Window k = klerks.on(&w);
    k.type(QStringLiteral("shAtlase"), QStringLiteral("o'b"), false).enter(QStringLiteral("shAtlase"));
    EXPECT_EQ(kolonna("Zovade nosaukums"), QStringList{"Kokmateriāli"});
    k.type(QStringLiteral("shAtlase"), QString(), false);
    // "Visi" cleared with no supplier chosen: said, nothing read
    k.tick(QStringLiteral("Visi"), false);
    k.press(QStringLiteral("Atjaunot datus"));
    EXPECT_EQ(klerks.shown(), QStringList{NavPiegadatajaTeksts()});
    klerks.clearShown();
    k.select(QStringLiteral("Piegādātājs :"), QStringLiteral("SIA Piegādātājs"));
    k.press(QStringLiteral("Atjaunot datus"));
    EXPECT_EQ(kolonna("Zovade nosaukums"), (QStringList{"Maize", "Ūdens 0,5 l"}));
    EXPECT_TRUE(klerks.shown().isEmpty());
}

TEST_F(BrutoLogsTests, RestrictedUserSeesNoPurchaseFigures) {
    z.dati.NERADITIEPCENU = true;
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(BrutoPaNodalamAtslega, true));
        r.writeString("IzveletieLauki", "|Zovade nosaukums||Realiz. iep. summa bez PVN||Bruto peļņa||" +
                                            nod("IEP", nodala) + "||" + nod("PARD", nodala) + "|");
    }
    TBrutoPaNodalam& w = atvert();
    QStringList redzami;
    for (const ui::ColumnSpec& c : w.grdBrutoPaNodalam->columns())
        if (c.visible) redzami << c.field;
    EXPECT_EQ(redzami, (QStringList{"PRECE", nod("PARD", nodala)}));
    klerks.chooseFile(dir.file(QStringLiteral("BrutoPaNodalam.XLSX")));
    klerks.on(&w).press(QStringLiteral("Eksports uz XLSX"));
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("BrutoPaNodalam.XLSX")), lapas));
    for (const char* l : {"Realiz. iep. summa bez PVN", "Bruto peļņa", "Bruto peļņas % no grupas", "%"})
        EXPECT_EQ(lapas[0].fieldIndex(QString::fromUtf8(l)), -1) << l;
    EXPECT_FALSE(lapas[0].fieldNames.filter(QStringLiteral("Iep.summa")).size());
    EXPECT_EQ(lapas[0].fieldNames.filter(QStringLiteral("Realiz.summa")).size(), 1);
}

// The definition through the dialog and the registry: a department that is gone is dropped, one whose
// name holds "|" keeps its entry whole; placement and definition come back at the next run.
TEST_F(BrutoLogsTests, DefinitionRoundTripsThroughDialogAndRegistry) {
    saglabat(QStringLiteral("UPDATE N_DEPART SET GNOS = 'Veikals | Cēsis' WHERE ISN = %1").arg(veikals));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(BrutoPaNodalamAtslega, true));
        r.writeString("IzveletieLauki",
                      "|Zovade artikuls||ISNODALA_99999_IEP||" + nod("PARD", veikals) + "|");
        r.writeInteger("Left", 10), r.writeInteger("Top", 20), r.writeInteger("Width", 1500);
        r.writeInteger("Height", 700);
    }
    TBrutoPaNodalam& w = atvert();
    EXPECT_EQ(w.width(), 1500);
    // the gone department still has its column, titled by its kind alone
    EXPECT_EQ(kolonna("Iep.summa"), (QStringList{"0.000", "0.000", "0.000"}));
    QStringList ieraksti;
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("lstSaraksts"));
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                ieraksti << l->item(i)->data(Qt::UserRole).toString();
        d.press(QStringLiteral("Aizvērt"));
    });
    klerks.on(&w).press(QStringLiteral("Atvērums"));
    EXPECT_EQ(ieraksti, (QStringList{"Zovade artikuls", nod("PARD", veikals)}));
    EXPECT_EQ(w.IzveletieLauki, "|Zovade artikuls||" + nod("PARD", veikals) + "|");
    EXPECT_EQ(kolonna("Realiz.summa Veikals | Cēsis"), (QStringList{"0.000", "9.000", "0.000"}));

    // ticking nothing: an empty definition, every fixed column hidden until the next run
    atverums({});
    EXPECT_EQ(w.IzveletieLauki, QString());
    for (int i = 0; i < w.grdBrutoPaNodalam->columnCount(); ++i)
        EXPECT_FALSE(w.grdBrutoPaNodalam->isColumnVisible(i)) << i;
    delete logs;
    logs = nullptr;
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(BrutoPaNodalamAtslega, false));
    EXPECT_EQ(r.readString("IzveletieLauki"), QString());
    EXPECT_EQ(r.readInteger("Width"), 1500);
    // read back empty: every fixed column again
    TBrutoPaNodalam& otrs = atvert();
    EXPECT_TRUE(otrs.IzveletieLauki.startsWith("|Zovade artikuls||Zovade nosaukums|"));
    EXPECT_TRUE(otrs.grdBrutoPaNodalam->isColumnVisible(0));
}

} // namespace

namespace {

// A new breakdown's reading stopped midway leaves the list, its columns and figures as they were;
// read to its end it brings the breakdown's columns.
TEST_F(BrutoLogsTests, StoppedReadingKeepsTheList) {
    TBrutoPaNodalam& w = atvert();
    const QStringList bruto = kolonna("Bruto peļņa");
    const int kolonnas = w.grdBrutoPaNodalam->columnCount();
    const auto izvelet = [&] {
        klerks.inDialog([&](testlib::Window& d) {
            auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("lstSaraksts"));
            ASSERT_TRUE(l);
            for (int i = 0; i < l->count(); ++i) {
                const QString e = l->item(i)->data(Qt::UserRole).toString();
                l->item(i)->setCheckState(
                    e == nod("DAUDZ", nodala) || e == nod("BRUTO", veikals) ? Qt::Checked : Qt::Unchecked);
            }
            d.press(QStringLiteral("Aizvērt"));
        });
    };
    izvelet();
    {
        testlib::CancelLateJob atcelt(1);
        klerks.on(&w).press(QStringLiteral("Atvērums"));
        EXPECT_TRUE(atcelt.pressed);
    }
    EXPECT_EQ(w.grdBrutoPaNodalam->columnCount(), kolonnas);
    EXPECT_EQ(kolonna("Bruto peļņa"), bruto);

    izvelet();
    klerks.on(&w).press(QStringLiteral("Atvērums"));
    EXPECT_EQ(w.grdBrutoPaNodalam->columnCount(), kolonnas + 2);
    EXPECT_EQ(kolonna("Bruto peļņa"), bruto);
}

} // namespace
