#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/Logi3DAizstajeji.h"
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

class Izrakst3DLogsTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        SetWindowOpener(&testlib::atvert3DLogus);
        ui::setMessages(&zinas);
    }
    void TearDown() override {
        // the register is the program's one instance: it must not outlive this test's database
        delete m_registrs;
        // The message sink is a member of this fixture, so the pointer to it must be dropped
        // before the fixture goes.
        ui::setMessages(nullptr);
        SetWindowOpener(nullptr);
        IzrakstOperacijuVide::TearDown();
    }
    TIzrakstisana* registrs(qint64 isn) {
        TIzrakstisana* r = GetIzrakstisana(nullptr, d);
        m_registrs = r;
        r->show();
        r->MakeO_PAVADZSQL(isn, true);
        EXPECT_EQ(r->Dati->TekosaPavadzime(), isn);
        return r;
    }
    // A QPointer turns null when the window is deleted elsewhere, and deleting null does nothing,
    // so TearDown also works for a test that opened no register.
    QPointer<TIzrakstisana> m_registrs;
    int vieta(const char* gnos) {
        // A place is itself an N_DEPART row, marked by FLAG_3D and hanging under department 101.
        return ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D) VALUES (:G, 101, 'T')",
                        {{"G", QString::fromLatin1(gnos)}});
    }
    ui::ScriptedMessages zinas;
};

TEST_F(Izrakst3DLogsTests, ReportOnlyWhenEveryLineHasAPlace) {
    const int v = vieta("R1-S1-1");
    izpildit("UPDATE O_PRCOUT SET IS3DVIETA = :V WHERE ISPAVOUT = :P", {{"V", v}, {"P", pav}});
    izpildit("UPDATE O_PRCOUT SET IS3DVIETA = 1 WHERE ISPAVOUT = :P AND ISPRECE = :K",
             {{"P", pav}, {"K", kg}});
    const int tuksa = pavadzime("L2");
    commit();
    TIzrakstisana* r = registrs(pav);
    QAction* a = r->Darbiba(IzvelnesVards(QStringLiteral("3 D izvietojuma atskaite")));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    testlib::Atskaite3D atskaite;

    // place 1 is no place, and an empty one neither
    for (const char* bez : {"1", "NULL"}) {
        // The value is spliced into the text and not bound, so that the same statement can write
        // both 1 and a real NULL.
        izpildit(QStringLiteral("UPDATE O_PRCOUT SET IS3DVIETA = %1 WHERE ISPAVOUT = :P AND ISPRECE = :K")
                     .arg(QLatin1String(bez)),
                 {{"P", pav}, {"K", kg}});
        commit();
        // Emptied before each trigger, so the comparison below proves exactly one message for this
        // pass.
        zinas.shown.clear();
        a->trigger();
        EXPECT_EQ(zinas.shown, QStringList{QString::fromUtf8(
                                   "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!")});
    }
    EXPECT_TRUE(atskaite.dokumenti.isEmpty());
    EXPECT_EQ(atskaite.prieksskati, 0);

    izpildit("UPDATE O_PRCOUT SET IS3DVIETA = :V WHERE ISPAVOUT = :P", {{"V", v}, {"P", pav}});
    commit();
    zinas.shown.clear();
    a->trigger();
    // a waybill without lines gets it too
    r->MakeO_PAVADZSQL(tuksa, true);
    a->trigger();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(atskaite.dokumenti,
              QStringList({QStringLiteral("%1/2").arg(pav), QStringLiteral("%1/2").arg(tuksa)}));
    // previewed, on the register's connection
    EXPECT_EQ(atskaite.prieksskati, 2);
    EXPECT_EQ(atskaite.savienojums, &r->Dati->conn());
}

TEST_F(Izrakst3DLogsTests, PlaceButtonPicksForTheEditedLineOnly) {
    const int v = vieta("R2-S1-3");
    commit();
    TIzrakstisana* r = registrs(pav);
    auto* poga = r->findChild<QPushButton*>(QStringLiteral("bt3DVieta"));
    ASSERT_NE(poga, nullptr);
    EXPECT_EQ(poga->text(), QString::fromUtf8("3 D novietojums"));
    r->Lappuses->setCurrentWidget(r->Zovade);
    ui::ScriptedModal modals;
    db::DataSet& ds = r->Dati->O_PRECE;
    // Without a line the button would have nothing to edit, and the browsing check below would
    // pass for the wrong reason.
    ASSERT_GT(ds.count(), 0);

    // browsing: nothing opens
    poga->click();
    EXPECT_TRUE(modals.ran.isEmpty());

    // editing: the list stands on the line's place, and the chosen place is the line's
    r->BtEditPRClick();
    ASSERT_EQ(ds.state(), db::DataSet::State::Edit);
    // The answer is queued before the click because the list runs inside it. The line has no place
    // yet, so the list is expected to stand on 0.
    modals.answers.push_back(testlib::izveletVietu(0, v));
    poga->click();
    EXPECT_EQ(modals.ran.size(), 1);
    EXPECT_EQ(ds.field(u"IS3DVIETA").asInt(), v);
    EXPECT_EQ(r->sh3DVieta->text(), "R2-S1-3");
    // a closed list leaves the place as it is
    modals.answers.push_back(testlib::izveletVietu(v, 0));
    // The list now has to open on v, the place picked before; the 0 stands for closing it without
    // a choice.
    poga->click();
    EXPECT_EQ(ds.field(u"IS3DVIETA").asInt(), v);
    // Drops the edit, so the register is not deleted with a changed line still open.
    ds.cancelPending();
}

} // namespace
