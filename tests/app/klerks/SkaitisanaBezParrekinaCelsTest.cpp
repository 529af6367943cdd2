#include "Klasifikatori/preces/N_klprecSarakstsForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/stock/Atlikumi.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/goods/PrecuApriteForm.h"
#include "reports/goods/PrecuApritePZAtsifrejumsForm.h"
#include "tests/testlib/ReportTexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

namespace {

// The demonstration firm as `scripts/run` makes it on the 5th of January: its documents end in
// December. The clerk moves ten litres of milk from the central warehouse to Veikals Centrs, where the
// documents leave 21, then counts 5 there with the stock-taking register as it opens (its "Pie atlikuma
// ievada uzreiz pārrēķināt tekošos atlikumus" off), against the 31 of the book.
class SkaitisanaBezParrekina : public KlerkaDiena {
protected:
    static constexpr int Piens = 2, VeikalsCentrs = 3;
    static constexpr int Nodalas[] = {2, 3, 4};

    QDate DemoSodiena() const override { return {2027, 1, 5}; }

    void Parvietot() {
        auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        JaunaParvietosanaUzVeikalu(w);
        w.press(QStringLiteral("BtSave"));
        w.type(QStringLiteral("EdArtikuls"), QStringLiteral("10*4750000000017"));
        EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("10"));
        w.enter(QStringLiteral("CenuIzvele"));
        EXPECT_EQ(klerks.shown(), QStringList());
        r->close();
        ASSERT_DOUBLE_EQ(TekosaisAtlikums(c(), Piens, VeikalsCentrs, QStringLiteral("K")), 31.0);
    }
    void Skaitit() {
        auto* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->ParrekinatAtlikumus->isChecked());
        testlib::Window w = klerks.on(r);
        klerkasoli::SkaititRindu(klerks, w, QStringLiteral("INV-5"), QStringLiteral("Veikals Centrs"),
                                 QStringLiteral("4750000000017"), QStringLiteral("5"));
        EXPECT_EQ(klerks.shown(), QStringList());
        ASSERT_EQ(
            db::scalar<double>(c(), "SELECT SUM(L.DAUDZUMS) FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = "
                                    "L.ISPRATLPAV WHERE A.NR_PAVADZ = 'INV-5' AND A.ISNODALA = 3 AND "
                                    "A.DATUMS = '05.01.2027' AND L.ISPRECE = 2"),
            5.0);
        r->close();
    }
    // The goods window with every department's stock column, chosen with "Atlikuma nodaļas", on the
    // dairy group clicked in the tree.
    Tn_klprec* PrecuLogs() {
        auto* p = Atvert<Tn_klprec>(
            {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        klerkasoli::PienaGrupaArAtlikumiem(klerks, p,
                                           {"Centrālā noliktava", "Veikals Centrs", "Veikals Jelgava"});
        return p;
    }
    // The goods card of milk for the current month over every department, as the hub's card tab
    // previews it: the stock column of its rows, the last the closing stock.
    QStringList Kartina() {
        auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
        EXPECT_TRUE(h);
        if (!h) return {};
        h->Lappuses->setCurrentWidget(h->Kartina);
        QCoreApplication::processEvents();
        klerks.on(h).type(QStringLiteral("Zovade artikuls"), QStringLiteral("4750000000017"));
        QStringList atlikumi;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            atlikumi = textsOf(p->document(), QStringLiteral("AtlikumsTXT"));
        });
        klerks.on(h).press(QStringLiteral("btPrintPrecuKartina"));
        EXPECT_EQ(klerks.shown(), QStringList());
        h->close();
        return atlikumi;
    }
    static double skaitlis(const QString& t) {
        return QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
};

// The goods window keeps the documents' 31 after the count, as it is built to, and its list-form view
// the total of every department's; each says on screen what its figures are and where the counted 5 is
// read: the goods card, which ends at every department's stock less the 26 the count took.
TEST_F(SkaitisanaBezParrekina, GoodsWindowSaysWhereTheCountIsSeen) {
    Parvietot();
    Skaitit();
    const QDate sodien = core::today();
    double gramata = 0, skaitits = 0;
    for (int n : Nodalas) {
        gramata += TekosaisAtlikums(c(), Piens, n, QStringLiteral("K"));
        skaitits += ZovadeAtlikumsProc(c(), nullptr, Piens, n, sodien);
    }
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(c(), nullptr, Piens, VeikalsCentrs, sodien), 5.0);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(c(), Piens, VeikalsCentrs, QStringLiteral("K")), 31.0);
    EXPECT_DOUBLE_EQ(gramata - skaitits, 26.0);
    // the goods card ends at the count: every department's stock less the 26 the count took
    const QStringList kartina = Kartina();
    ASSERT_FALSE(kartina.isEmpty());
    EXPECT_DOUBLE_EQ(skaitlis(kartina.last()), skaitits) << kartina.join('|').toStdString();

    Tn_klprec* p = PrecuLogs();
    ASSERT_TRUE(p);
    testlib::Window w = klerks.on(p);
    const QString grid = QStringLiteral("grdN_KLPREC");
    const int r = w.findRow(QStringLiteral("Piens 2,5% 1 l"), grid);
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.cell(r, QStringLiteral("Atl.Veikals Centrs"), grid).trimmed(), QStringLiteral("31.000"));
    EXPECT_TRUE(p->lbTekosieAtlikumi->isVisible());
    EXPECT_EQ(w.text(QStringLiteral("lbTekosieAtlikumi")),
              QStringLiteral("Izmantoti tekošie atlikumi: inventarizācijas aktu tajos ieskaita tikai tekošo "
                             "atlikumu pārrēķins; saskaitīto atlikumu rāda preces kartiņa un atlikumu "
                             "atskaites (\"Atskaites par precēm\")"));
    EXPECT_EQ(testlib::clippedTexts(p), QStringList());

    // every department at once: the list form's total column
    auto* s = dynamic_cast<Tn_klprecSaraksts*>(
        klerks.openFromMenu(p->findChild<QMenuBar*>(),
                            {QStringLiteral("Atskaites"), QStringLiteral("Datu labošana saraksta formā")}));
    ASSERT_TRUE(s);
    testlib::showAndSettle(s);
    testlib::Window sw = klerks.on(s);
    EXPECT_FALSE(s->lbTekosieAtlikumi->isVisible()) << "no stock column yet";
    klerks.inDialog([](testlib::Window& d) {
        d.tickItem(QStringLiteral("Atlikums kopējais"), true);
        d.press(QStringLiteral("btClose"));
    });
    sw.press(QStringLiteral("Kolonnas"));
    const QString sg = QStringLiteral("grdn_klprecSaraksts");
    const int sr = sw.findRow(QStringLiteral("Piens 2,5% 1 l"), sg);
    ASSERT_GE(sr, 0);
    EXPECT_DOUBLE_EQ(skaitlis(sw.cell(sr, QStringLiteral("Atlikums kopējais"), sg)), gramata);
    EXPECT_TRUE(s->lbTekosieAtlikumi->isVisible());
    EXPECT_EQ(sw.text(QStringLiteral("lbTekosieAtlikumi")),
              QStringLiteral("Izmantoti tekošie atlikumi (kopējais – preču logā izvēlēto atlikuma nodaļu "
                             "summa): inventarizācijas aktu tajos ieskaita tikai tekošo atlikumu pārrēķins; "
                             "saskaitīto atlikumu rāda preces kartiņa un atlikumu atskaites (\"Atskaites par "
                             "precēm\")"));
    EXPECT_EQ(testlib::clippedTexts(s), QStringList());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// "Preču aprite" of January as it opens, for the dairy group in the shop: the row starts at the 21 the
// December documents left, has nothing in its columns (the milk came by transfer), and ends at the
// count. The note under the list names transfers among what its closing balance holds, and the
// breakdown it points to lists the count, no transfer, and says that sales and transfers are not there.
TEST_F(SkaitisanaBezParrekina, CirculationNoteNamesTransfersAndTheBreakdownAgrees) {
    Parvietot();
    Skaitit();
    auto* w = Atvert<TPrecuAprite>({QStringLiteral("Atskaites"), QStringLiteral("Preču aprite")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    EXPECT_EQ(w->filtrs.DatumsNo->date(), QDate(2027, 1, 1));
    EXPECT_EQ(w->filtrs.DatumsLidz->date(), QDate(2027, 1, 31));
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
    const std::pair<const char*, const char*> rinda[] = {{"Sākuma atlikums", "21.000"},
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
        EXPECT_EQ(veidi, QStringList{QStringLiteral("Inventarizācija INV-5")});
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

// A buyer returns two litres to Veikals Centrs on the day of its count, after it: the return is taken as
// in the count, so the goods window's stock there does not move with it, and under the list the window
// says why, naming the department, the count's day and the return (the day's transfer, entered before
// the count, moved the stock and is not named).
TEST_F(SkaitisanaBezParrekina, ReturnOnTheCountsDayIsSaidUnderTheGoodsList) {
    Parvietot();
    Skaitit();
    auto* a = Atvert<QWidget>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(a);
    testlib::Window aw = klerks.on(a);
    klerkasoli::AtgriezsanasGalva(klerks, aw, QStringLiteral("Veikals Centrs"));
    EXPECT_EQ(klerks.shown(), QStringList());
    klerkasoli::AtgriezsanasRinda(aw, QStringLiteral("4750000000017"), QStringLiteral("2"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(db::scalar<double>(c(), "SELECT SUM(L.DAUDZUMS) FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = "
                                      "L.ISATGPAV WHERE H.ISNODALA = 3 AND H.DATUMS = '05.01.2027' AND "
                                      "H.FROM_WHAT = 2 AND L.ISPRECE = 2"),
              2.0);
    a->close();

    Tn_klprec* p = PrecuLogs();
    ASSERT_TRUE(p);
    testlib::Window w = klerks.on(p);
    const QString grid = QStringLiteral("grdN_KLPREC");
    const int r = w.findRow(QStringLiteral("Piens 2,5% 1 l"), grid);
    ASSERT_GE(r, 0);
    w.clickRow(r, grid);
    EXPECT_EQ(w.cell(r, QStringLiteral("Atl.Veikals Centrs"), grid).trimmed(), QStringLiteral("31.000"));
    EXPECT_TRUE(p->lbAktaDiena->isVisible());
    EXPECT_EQ(w.text(QStringLiteral("lbAktaDiena")),
              QStringLiteral("Nodaļā \"Veikals Centrs\" 05.01.2027 ir inventarizācijas akts: tās dienas "
                             "dokumenti (atgriezts 2) ietilpst akta skaitā, un atlikumam tos nepieskaita."));
    EXPECT_EQ(testlib::clippedTexts(p), QStringList());
    // goods without such a day say nothing
    const int kefirs = w.findRow(QStringLiteral("Kefīrs 1 l"), grid);
    ASSERT_GE(kefirs, 0);
    w.clickRow(kefirs, grid);
    EXPECT_FALSE(p->lbAktaDiena->isVisible()) << w.text(QStringLiteral("lbAktaDiena")).toStdString();
}
