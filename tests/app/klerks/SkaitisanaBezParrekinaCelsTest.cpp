#include "Klasifikatori/preces/PrecesForm.h"
#include "KlerkaFixture.h"
#include "common/stock/Atlikumi.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "reports/goods/PrecuApriteForm.h"
#include "reports/goods/PrecuApritePZAtsifrejumsForm.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>

namespace {

// A stock-taking act saved on the demonstration firm as a clerk saves it, with the register as it
// opens (its "Pie atlikuma ievada uzreiz pārrēķināt tekošos atlikumus" off): milk counted 5 in
// Veikals Centrs on the last day of January, where the documents leave 21.
class SkaitisanaBezParrekina : public KlerkaDiena {
protected:
    static constexpr int Piens = 2, VeikalsCentrs = 3;

    void SetUp() override {
        KlerkaDiena::SetUp();
        DemoDiena();
    }
    void Skaitit() {
        auto* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->ParrekinatAtlikumus->isChecked());
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("INV-31"));
        klerks.pick(QStringLiteral("Veikals Centrs"));
        w.press(QStringLiteral("BtNodala"));
        w.press(QStringLiteral("BtSave"));
        w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000012"), false)
            .enter(QStringLiteral("EdArtikuls"));
        w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("5"), false).enter(QStringLiteral("DAUDZUMS"));
        EXPECT_EQ(klerks.shown(), QStringList());
        ASSERT_EQ(
            db::scalar<double>(c(), "SELECT SUM(L.DAUDZUMS) FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = "
                                    "L.ISPRATLPAV WHERE A.NR_PAVADZ = 'INV-31' AND A.ISNODALA = 3 AND "
                                    "A.DATUMS = '31.01.2026' AND L.ISPRECE = 2"),
            5.0);
        r->close();
    }
    // The goods window's dairy group with the stock column of `nodala`, chosen with "Atlikuma nodaļas"
    // as the clerk chooses it.
    Tn_klprec* PrecuLogs(const QString& nodala) {
        auto* p = Atvert<Tn_klprec>(
            {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        klerks.inDialog([&](testlib::Window& d) {
            d.tickItem(nodala, true);
            d.press(QStringLiteral("Aizvērt"));
        });
        klerks.on(p).press(QStringLiteral("Atlikuma nodaļas"));
        QTreeWidgetItem* grupa = p->TreeView1->findKey(3);
        EXPECT_TRUE(grupa);
        if (grupa) p->TreeView1->setCurrentItem(grupa);
        p->AtjaunotPrecuSarakstu();
        QCoreApplication::processEvents();
        return p;
    }
    QString PienaAtlikums(Tn_klprec* p) {
        testlib::Window w = klerks.on(p);
        const int r = w.findRow(QStringLiteral("Piens 2,5% 1 l"), QStringLiteral("grdN_KLPREC"));
        EXPECT_GE(r, 0);
        return w.cell(r, QStringLiteral("ATLIKUMS"), QStringLiteral("grdN_KLPREC")).trimmed();
    }
};

// The goods window keeps showing the documents' stock after the count, as it is built to, and says on
// screen that a count is in it only through a recount, and where the counted stock is read.
TEST_F(SkaitisanaBezParrekina, GoodsWindowSaysWhereTheCountIsSeen) {
    Skaitit();
    // the stock is the count; the current stock the documents left
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), nullptr, Piens, VeikalsCentrs, QDate(2026, 1, 31)), 5.0);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(c(), Piens, VeikalsCentrs, QStringLiteral("K")), 21.0);

    const QString piezime = QStringLiteral(
        "Izmantoti tekošie atlikumi: inventarizācijas aktu tajos ieskaita tikai tekošo atlikumu pārrēķins; "
        "saskaitīto atlikumu rāda preces kartiņa un atlikumu atskaites (\"Atskaites par precēm\")");
    // the shop's column: 21, not the 5 counted, and the note under the list
    Tn_klprec* p = PrecuLogs(QStringLiteral("Veikals Centrs"));
    ASSERT_TRUE(p);
    EXPECT_EQ(PienaAtlikums(p), QStringLiteral("21.000"));
    EXPECT_EQ(klerks.on(p).text(QStringLiteral("lbTekosieAtlikumi")), piezime);
    EXPECT_TRUE(p->lbTekosieAtlikumi->isVisible());
    EXPECT_EQ(testlib::clippedTexts(p), QStringList());
}

// "Preču aprite" for the dairy group in the shop in January: the row starts at December's count, has
// nothing in its columns (the milk came by transfer and was sold), and ends at the new count. The note
// under the list names transfers among what its closing balance holds, and the breakdown it points to
// lists the count, no transfer, and says that sales and transfers are not listed there.
TEST_F(SkaitisanaBezParrekina, CirculationNoteNamesTransfersAndTheBreakdownAgrees) {
    Skaitit();
    auto* w = Atvert<TPrecuAprite>({QStringLiteral("Atskaites"), QStringLiteral("Preču aprite")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    w->filtrs.DatumsNo->setDate(QDate(2026, 1, 1));
    w->filtrs.DatumsLidz->setDate(QDate(2026, 1, 31));
    auto ieraksts = [&](const char* kaste, const char* sakums) {
        auto* cb = w->findChild<QComboBox*>(QString::fromLatin1(kaste));
        EXPECT_TRUE(cb);
        for (int i = 0; cb && i < cb->count(); ++i)
            if (cb->itemText(i).startsWith(QString::fromUtf8(sakums))) return cb->itemText(i);
        ADD_FAILURE() << sakums;
        return QString();
    };
    logs.select(QStringLiteral("cmbGrupas"), ieraksts("cmbGrupas", "Piena produkti"));
    logs.select(QStringLiteral("cmbNodalas"), ieraksts("cmbNodalas", "Veikals Centrs"));
    logs.press(QStringLiteral("Atjaunot datus"));
    const QString grid = QStringLiteral("grdPrecuApriteZovade");
    const int r = logs.findRow(QStringLiteral("Piens 2,5% 1 l"), grid);
    ASSERT_GE(r, 0);
    const std::pair<const char*, const char*> rinda[] = {{"Sākuma atlikums", "6.000"},
                                                         {"Saņemts", "0.000"},
                                                         {"Atgriezts", "0.000"},
                                                         {"Inv. korekcija", "0.000"},
                                                         {"Beigu atlikums - daudzums", "5.000"}};
    for (const auto& [kolonna, gaida] : rinda)
        EXPECT_EQ(logs.cell(r, QString::fromUtf8(kolonna), grid), QString::fromUtf8(gaida)) << kolonna;
    EXPECT_EQ(logs.text(QStringLiteral("lbBeiguAtlikums")),
              QStringLiteral("Beigu atlikumā ir arī pārdotais citiem pircējiem, pārvietotais un "
                             "inventarizācijas (inventarizācijas sk. \"Pavadzīmju atšifrējums\")"));
    // the note whole (the chosen group's entry runs on in blanks past its list, as the list is made)
    for (const QString& t : testlib::clippedTexts(w))
        EXPECT_FALSE(t.contains(QStringLiteral("lbBeiguAtlikums"))) << t.toStdString();

    logs.clickRow(r, grid);
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TPrecuApritePZAtsifrejums*>(d.widget());
        ASSERT_TRUE(a);
        const QString g = QStringLiteral("grdPavadzAtsifr");
        QStringList veidi;
        for (int i = 0; i < d.rows(g); ++i)
            veidi << d.cell(i, QStringLiteral("Veids"), g).trimmed() + QLatin1Char(' ') +
                         d.cell(i, QStringLiteral("Numurs"), g).trimmed();
        EXPECT_TRUE(veidi.contains(QStringLiteral("Inventarizācija INV-31")))
            << veidi.join('|').toStdString();
        for (const QString& v : veidi)
            EXPECT_TRUE(v.startsWith(QStringLiteral("Saņemšana")) ||
                        v.startsWith(QStringLiteral("Atgriešana")) ||
                        v.startsWith(QStringLiteral("Inventarizācija")))
                << v.toStdString();
        EXPECT_TRUE(a->lbNavSaraksta->isVisible());
        EXPECT_EQ(
            d.text(QStringLiteral("lbNavSaraksta")),
            QStringLiteral("Pārdošanas un pārvietošanas pavadzīmes šeit nav: tās ir tikai beigu atlikumā"));
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        d.press(QStringLiteral("Aizvērt"));
    });
    testlib::choosePopup(w->findChild<ui::Grid*>(grid), QStringLiteral("Pavadzīmju atšifrējums"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
