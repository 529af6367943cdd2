/*
 * Checks the goods picker in two steps. The first test looks only at the SQL text and parameters
 * built from a search, with no database; the fixture then runs the TZovadeIzvele window over 305
 * goods, just enough for a second page of 300. Prices come from the static callback
 * TZovadeIzvele::Cena, which SetUp replaces and TearDown clears. The window writes its settings
 * when it is destroyed, and a second window reads them back.
 */
#include "dialogs/ZovadeIzveleForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/ZovadeDb.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ZovadeIzveleVaicajums, ZarsPecTeksta) {
    // The typed text picks the operator. A name search uses CONTAINING; an article with * becomes
    // LIKE with % in its place, one with _ is upper-cased for SIMILAR TO, and plain text is
    // compared with =.
    struct {
        int veids;
        const char* teksts;
        const char* sql;
        const char* parametrs;
    } gadijumi[] = {
        {1, "sul", "N_KLPREC.GNOS CONTAINING :GNOS ORDER BY N_KLPREC.GNOS", "sul"},
        {2, "*47*", "N_KLPREC.ARTIKULS LIKE :ARTIKULS", "%47%"},
        {2, "ab_", "UPPER(N_KLPREC.ARTIKULS) SIMILAR TO :ARTIKULS", "AB_"},
        {2, "X1", "N_KLPREC.ARTIKULS = :ARTIKULS", "X1"},
    };
    for (const auto& g : gadijumi) {
        ZovadeIzvelesMeklesana m;
        // Only the field that belongs to veids is filled; the other search text stays empty.
        m.veids = g.veids;
        (g.veids == 1 ? m.nosaukums : m.artikuls) = QString::fromLatin1(g.teksts);
        // Pages count from 1, so page 2 skips (2 - 1) * 300 = 300 rows.
        const ZovadeIzvelesVaicajums v = ZovadeIzvelesVaicajumaTeksts(m, 2);
        EXPECT_TRUE(v.sql.contains(QString::fromLatin1(g.sql))) << v.sql.toStdString();
        EXPECT_TRUE(v.sql.startsWith(QStringLiteral("SELECT FIRST 300 SKIP 300 "))) << g.teksts;
        EXPECT_EQ(v.parametri.front().second, QString::fromLatin1(g.parametrs));
    }
    ZovadeIzvelesMeklesana m;
    m.veids = 2;
    m.artikuls = QStringLiteral("X1");
    // An exact article search passes the text twice: plain as the first parameter and wrapped in
    // bars as the last.
    EXPECT_EQ(ZovadeIzvelesVaicajumaTeksts(m, 1).parametri.back().second, QStringLiteral("|X1|"));
    EXPECT_EQ(ZovadeIzvelesLapasTeksts(2), QStringLiteral("Ieraksti 301-600"));
}

// 305 goods named "Prece", every tenth with stock in department 3.
class ZovadeIzveleTest : public ::testing::Test {
protected:
    void SetUp() override {
        bija = reg::file();
        reg::setFile(dir.filePath(QStringLiteral("reg.ini")));
        db::SaveScope save(db.conn());
        for (int i = 0; i < 305; ++i) {
            db::Query q(db.conn(),
                        QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, SKKASTE) VALUES (:I, :G, "
                                       ":A, 12)"));
            q.setParam(u"I", 5000 + i);
            // The number is padded to three digits so that order by name equals order by ISN.
            // Unpadded, Prece 10 would sort before Prece 2 and the row checks would not hold.
            q.setParam(u"G", QStringLiteral("Prece %1").arg(i, 3, 10, QLatin1Char('0')));
            q.setParam(u"A", QStringLiteral("ART%1").arg(i));
            q.exec();
            // This stocks goods 0, 10 and so on to 300, which makes 31: 30 among the first 300
            // goods and one on the second page.
            if (i % 10 == 0) {
                db::Query t(db.conn(),
                            QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES "
                                           "(:I, 3, 2)"));
                t.setParam(u"I", 5000 + i);
                t.exec();
            }
        }
        save.commit();
        // Each argument lands in a different decimal place, so a swapped or missing one changes
        // the price. For good 5000 with key 7, kind 1 and department 3 it gives 5 + 7 + 10 + 300 =
        // 322.
        TZovadeIzvele::Cena = [](qint64 prece, qint64 atslega, int veids, qint64 nodala, const QDate&) {
            return prece / 1000.0 + atslega + veids * 10 + nodala * 100;
        };
    }
    void TearDown() override {
        // Cena is static and would otherwise stay set for tests that run later in the same
        // process.
        TZovadeIzvele::Cena = nullptr;
        reg::setFile(bija);
    }
    QString bija;
    QTemporaryDir dir;
    testlib::ZovadeDb db;
    ui::ScriptedModal modal;
};

TEST_F(ZovadeIzveleTest, LapasAtlikumsUnCena) {
    auto* z = new TZovadeIzvele(nullptr, db.conn(), false);
    z->NosaukumaTeksts = QStringLiteral("Prece");
    z->NodalasIsn = 3;
    z->CenasAtslega = 7;
    z->CenasAtslegasVeids = 1;
    z->IeladetLapu();
    EXPECT_EQ(z->cdsZovadeIzvele.count(), 300);
    EXPECT_EQ(z->cdsZovadeIzvele.field(u"ISPRECE").asInt64(), 5000);
    EXPECT_DOUBLE_EQ(z->cdsZovadeIzvele.field(u"ATLIKUMS").asDouble(), 2);
    EXPECT_DOUBLE_EQ(z->cdsZovadeIzvele.field(u"SK_KASTE").asDouble(), 12);
    EXPECT_DOUBLE_EQ(z->cdsZovadeIzvele.field(u"PARD_CENA").asDouble(), 5.0 + 7 + 10 + 300);
    z->btDown->click();
    z->btDown->click(); // past the end: back to the last page with rows
    EXPECT_EQ(z->LapasNr, 2);
    // The label shows the full range of the page, not the rows found: only 5 of the 305 goods are
    // left for it.
    EXPECT_EQ(z->lbRecRange->text(), QStringLiteral("Ieraksti 301-600"));
    EXPECT_EQ(z->cdsZovadeIzvele.count(), 5);
    z->btUp->click();
    z->chkTikaiArAtlikumu->click();
    // The stock filter works within the page's 300 goods. That leaves 0 to 290 in steps of ten, 30
    // rows; good 300 has stock as well but belongs to page 2.
    EXPECT_EQ(z->cdsZovadeIzvele.count(), 30);

    // the close box keeps the caller's preset; OK takes the current row
    z->IzveletaPrece = 42;
    z->Izvele();
    EXPECT_EQ(z->IzveletaPrece, 42);
    modal.answers.push_back([](QDialog& d) {
        auto& f = static_cast<TZovadeIzvele&>(d);
        // Rows count from 0 and the stock filter is still on, so row 1 is the second stocked good,
        // ISN 5010.
        f.cdsZovadeIzvele.setRow(1);
        f.btOK->click();
        return f.result();
    });
    z->Izvele();
    EXPECT_EQ(z->IzveletaPrece, 5010);

    z->resize(640, 480);
    delete z; // the settings are written at exit
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\ZovadeIzvele"), false));
    EXPECT_TRUE(k.readBool(QStringLiteral("TikaiArAtlikumu")));
    EXPECT_EQ(k.readInteger(QStringLiteral("Width")), 640);
    // Built only after the first window is gone, since the tick it should show is written on
    // destruction.
    TZovadeIzvele atkal(nullptr, db.conn(), false);
    EXPECT_TRUE(atkal.chkTikaiArAtlikumu->isChecked());
}
