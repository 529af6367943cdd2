// A clerk signed in in English or Russian works the demonstration firm's windows as they are shown
// with data: a receiving and a sales waybill with a line current, a client's card, the goods window,
// the info panel and the project finance window; none of them shows its Latvian wording.
#include "KlerkaFixture.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/chart/Chart.h"
#include "platform/db/Sql.h"
#include "reports/infopanelis/InfopanelisForm.h"
#include "reports/payment-reports/AtskApmaksPavForm.h"
#include "tests/testlib/Valoda.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class ValodasPaneli : public KlerkaDiena, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        DemoDiena();
        testlib::IzveletiesValodu(z->dati, kolonna());
        for (const char* sql :
             {"SELECT GNOS FROM N_KLIENT", "SELECT GNOS FROM N_DEPART", "SELECT GNOS FROM N_PRGRUP",
              "SELECT GNOS FROM N_KLPREC", "SELECT GNOS FROM N_AGENTS", "SELECT ISIORGNOS FROM N_ISI",
              "SELECT ISIORGADR FROM N_ISI", "SELECT ADRESE FROM N_KLIENT", "SELECT GNOS FROM N_BANKA",
              "SELECT GNOS FROM N_VALUTA"}) {
            db::Query q(c(), QString::fromLatin1(sql));
            for (q.open(); !q.eof(); q.next())
                if (const QString v = q.field(0).asString().trimmed(); v.size() > 1) dati << v;
        }
        std::sort(dati.begin(), dati.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }
    QString kolonna() const { return QString::fromLatin1(GetParam()); }
    // The main menu's path in the login's language, as the clerk reads it.
    QStringList cels(const QStringList& latviski) {
        QStringList out;
        for (const QString& solis : latviski)
            out << db::scalar<QString>(
                c(),
                QStringLiteral("SELECT FIRST 1 %1 FROM N_VALODAS WHERE REPLACE(LV, '&', '') = "
                               ":LV AND %1 IS NOT NULL AND %1 <> ''")
                    .arg(kolonna()),
                {{QStringLiteral("LV"), solis}}, solis);
        return out;
    }
    // A text still in its Latvian wording: a letter only Latvian writes, or a text the language rows hold
    // as Latvian with no wording in the language; the firm's names in it are data.
    bool latviski(const QString& teksts) {
        // wordings with no letter of Latvian's own that these windows showed untranslated
        static const QStringList bezBurtiem{QStringLiteral("Piec(+)/Atlaide(-)"),
                                            QStringLiteral("Piecenojums"),
                                            QStringLiteral("Bez PVN"),
                                            QStringLiteral("PVN kods"),
                                            QStringLiteral("Banka"),
                                            QStringLiteral("Bankas konts"),
                                            QStringLiteral("Pasta indekss"),
                                            QStringLiteral("Citas izm. %"),
                                            QStringLiteral("Artikuls/Nosaukums")};
        if (bezBurtiem.contains(teksts) || teksts.startsWith(QLatin1String("Ieraksti ")) ||
            teksts.startsWith(QLatin1String("Uzcen.")))
            return true;
        QString bez = teksts;
        for (const QString& d : dati)
            bez.replace(d, QStringLiteral(" "));
        static const QRegularExpression vards(QStringLiteral("\\p{L}\\p{L}"));
        if (!vards.match(bez).hasMatch()) return false;
        static const QRegularExpression burti(QStringLiteral("[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]"));
        if (burti.match(bez).hasMatch()) return true;
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM N_VALODAS WHERE LV = :T AND NOT EXISTS "
                                              "(SELECT 1 FROM N_VALODAS W WHERE W.%1 = :T)")
                                   .arg(kolonna()),
                               {{QStringLiteral("T"), bez.trimmed()}}) > 0;
    }
    // The captions, labels, frames and hints `w` shows now that are still Latvian.
    QStringList latviskie(QWidget* w) {
        QStringList teksti;
        for (QWidget* x : w->findChildren<QWidget*>()) {
            if (!x->isVisible()) continue;
            if (auto* l = qobject_cast<QLabel*>(x))
                teksti << l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(x))
                teksti << b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(x))
                teksti << g->title();
            else if (auto* e = qobject_cast<QLineEdit*>(x))
                teksti << e->placeholderText();
            teksti << x->toolTip();
        }
        QStringList out;
        for (const QString& t : teksti)
            if (const QString s = QString(t).remove(QLatin1Char('&')).trimmed(); !s.isEmpty() && latviski(s))
                out << s;
        out.removeDuplicates();
        return out;
    }
    QStringList dati;
};

// The receiving register with the demonstration waybill 1001 and its first line current: the line
// panel and the totals under it.
TEST_P(ValodasPaneli, TheReceivingLinePanelWithALine) {
    auto* r = Atvert<To_pavadz>(
        cels({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")}));
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int pz = w.findRow(QStringLiteral("1001"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(pz, 0);
    w.clickRow(pz, QStringLiteral("grdO_PAVADZ"));
    QTabBar* bar = r->Lapas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_GT(w.rows(QStringLiteral("grdO_PRECE")), 0);
    w.clickRow(0, QStringLiteral("grdO_PRECE"));
    EXPECT_EQ(latviskie(r->tabPreces), QStringList());
}

// The sales register with its first waybill's line current: the header page and the lines page.
TEST_P(ValodasPaneli, TheSalesHeaderAndLinePanelWithALine) {
    auto* r = Atvert<TIzrakstisana>(cels({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")}));
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    ASSERT_GT(w.rows(QStringLiteral("grdO_PAVOUT")), 0);
    w.clickRow(0, QStringLiteral("grdO_PAVOUT"));
    EXPECT_EQ(latviskie(r), QStringList());
    r->Lappuses->setCurrentWidget(r->Zovade);
    QApplication::processEvents();
    ASSERT_GT(w.rows(QStringLiteral("grdO_PRCOUT")), 0);
    w.clickRow(0, QStringLiteral("grdO_PRCOUT"));
    EXPECT_EQ(latviskie(r->Zovade), QStringList());
}

// A client's card opened from the clients list on SIA Skola Plus, each of its pages shown.
TEST_P(ValodasPaneli, TheClientCardWithItsData) {
    QWidget* saraksts =
        Atvert(cels({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")}));
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);
    const int r = s.findRow(QStringLiteral("SIA Skola Plus"), QStringLiteral("grdKlienti"));
    ASSERT_GE(r, 0);
    s.clickRow(r, QStringLiteral("grdKlienti"));
    QStringList atrasti;
    bool atverta = false;
    klerks.inDialog([&](testlib::Window& karte) {
        atverta = true;
        for (QTabWidget* t : karte.widget()->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                QApplication::processEvents();
                atrasti << latviskie(karte.widget());
            }
        atrasti << latviskie(karte.widget());
        // closed unchanged: what it says is all this walk reads
        if (auto* d = qobject_cast<QDialog*>(karte.widget())) d->reject();
    });
    s.press(QStringLiteral("EditN_KLIENT"));
    EXPECT_TRUE(atverta);
    atrasti.removeDuplicates();
    EXPECT_EQ(atrasti, QStringList());
}

// The goods window as it opens on the firm's goods, and the info panel's tiles before and after a kind
// is chosen.
TEST_P(ValodasPaneli, TheGoodsWindowAndTheInfoPanel) {
    QWidget* preces = Atvert(
        cels({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")}));
    ASSERT_TRUE(preces);
    EXPECT_EQ(latviskie(preces), QStringList());

    auto* w = Atvert<TDashBoard>(cels({QStringLiteral("Dati"), QStringLiteral("Infopanelis")}));
    ASSERT_TRUE(w);
    const auto virsraksti = [&] {
        QStringList out;
        for (int i = 0; i < 9; ++i)
            if (w->grafiks(i)->isVisible())
                for (const QString& t : w->grafiks(i)->model().title)
                    if (latviski(t)) out << t;
        out.removeDuplicates();
        return out;
    };
    EXPECT_EQ(virsraksti(), QStringList());
    klerks.inDialog([&](testlib::Window& d) {
        QComboBox* k = d.widget()->findChild<QComboBox*>(QStringLiteral("cmbVeids_1_1"));
        ASSERT_TRUE(k);
        d.select(QStringLiteral("cmbVeids_1_1"), k->itemText(1));
        d.press(QStringLiteral("BtClose"));
    });
    klerks.on(w).press(QStringLiteral("btSettings"));
    EXPECT_EQ(virsraksti(), QStringList());
}

// The payments hub as it opens on a first start: the goods text its invoices print by default is in the
// login's language.
TEST_P(ValodasPaneli, ThePaymentsHubsDefaults) {
    auto* h = Atvert<TAtskApmaksPav>(
        cels({QStringLiteral("Atskaites"),
              QStringLiteral("Atskaites par apmaksām, pārvietošanu un pasūtījumiem")}));
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->shApmZovadeTeksts->text().isEmpty());
    EXPECT_FALSE(latviski(h->shApmZovadeTeksts->text())) << h->shApmZovadeTeksts->text().toStdString();
    EXPECT_EQ(latviskie(h), QStringList());
}

// A buyer's unpaid waybills in the payments window: what the client owes is its balance, in the
// login's language, never the goods' stock the same Latvian words name in a goods window.
TEST_P(ValodasPaneli, AClientsUnpaidWaybillsShowItsBalanceNotStock) {
    auto* r = Atvert<TApmaksas>(cels({QStringLiteral("Dati"), QStringLiteral("Apmaksa")}));
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("KR"));
    r->SanemtsIzrakstits->findChildren<QRadioButton*>().at(1)->click();
    QTabBar* b = r->Lapas->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_GT(w.rows(QStringLiteral("grdParaduList")), 0);
    const bool en = kolonna() == QLatin1String("EN");
    EXPECT_EQ(w.text(QStringLiteral("lbSakAtlikumsTeksts")),
              en ? QStringLiteral("Opening balance at:") : QStringLiteral("Начальное сальдо на:"));
    EXPECT_EQ(w.text(QStringLiteral("lbAtlikumsTeksts")),
              en ? QStringLiteral("Balance :") : QStringLiteral("Сальдо :"));
    EXPECT_FALSE(w.text(QStringLiteral("lbAtlikums")).trimmed().isEmpty());
    EXPECT_EQ(latviskie(r), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Valodas, ValodasPaneli, ::testing::Values("EN", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
