/*
 * Tests how a new waybill's header is started and filled in the register window. The first test
 * runs quick entry: JaunaPavadzime opens a dialog, the typed client and agent code sets the header
 * fields, and the list behind is narrowed to the client found. The second types into the fields
 * without quick entry and follows the pay-by date and the focus, then turns quick entry on and
 * lets Enter store the header. Both count on the three waybills that SetUp stores, so a change
 * there also changes the expected counts.
 */
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/logs/KlientiAgentiForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Client K1 (14 days to pay) and K2; agents A1, A2 and the blocked AB; a waybill of K1 in May 2024
// and one of K2 this month.
class IzrakstGalvasIevadeTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Kase')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS, KODS, BLOKETS) VALUES (201, 'Ag 1', 'A1', 'F')");
        // BLOKETS is NULL here and 'F' for A1; the table below expects both agents to be usable,
        // so NULL counts as not blocked.
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS, KODS, BLOKETS) VALUES (202, 'Ag 2', 'A2', NULL)");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS, KODS, BLOKETS) VALUES (203, 'Ag B', 'AB', 'T')");
        // The group may already be in the database, and a second insert of ISN 11 would then
        // clash.
        if (skaitlis("SELECT COUNT(*) FROM N_KLGRUP WHERE ISN = 11") == 0)
            izpildit("INSERT INTO N_KLGRUP (ISN, GNOS, IZV_TIKAI_KODS) VALUES (11, 'Parasti', 0)");
        izpildit(
            "INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, KONSIGN, SPECPVNLIKME, ISKLGRUPA) VALUES (401, 'Alfa', "
            "'K1', 14, -1, 11)");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, SPECPVNLIKME, ISKLGRUPA) VALUES (402, 'Beta', "
                 "'K2', -1, "
                 "11)");
        // K1 gets two waybills and K2 one. The lists narrowed to K1 are still expected to show 1,
        // so more than the client limits them.
        for (const auto& [k, d] : {std::pair{401, QDate(2024, 5, 2)}, std::pair{401, QDate::currentDate()},
                                   std::pair{402, QDate::currentDate()}})
            izpildit("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, "
                     "NR_PAVADZ, "
                     "NELEGALIZ, KOPSUMMA) VALUES (:K, 101, 201, 301, 1, :D, 'X', 'F', 0)",
                     {{"K", k}, {"D", d}});
        commit();
        ui::setMessages(&zinas);
    }
    void TearDown() override {
        ui::setMessages(nullptr);
        BibliotekasVide::TearDown();
    }
    testlib::TempDir dir;
    ui::ScriptedMessages zinas;
};

TEST_F(IzrakstGalvasIevadeTests, ClientAgentCodeStartsTheWaybill) {
    struct {
        const char* kods;
        int klients, agents;
        int saraksts; // waybills the list shows afterwards
        // An unknown client gives 0 and an unknown agent 1, and the waybill is started all the
        // same. A blocked agent stops it, yet the list is already narrowed to K2 by then.
        bool sakta;
    } const tabula[] = {
        {"K1-A2", 401, 202, 1, true}, {"K2 - A1", 402, 201, 1, true}, {"", 0, 1, 3, true},
        {"K9-A1", 0, 201, 3, true},   {"K1-NAV", 401, 1, 1, true},    {"K2-AB", 0, 0, 1, false},
    };
    for (const auto& g : tabula) {
        SCOPED_TRACE(g.kods);
        zinas.clear();
        ui::ScriptedModal modals;
        // Queued before JaunaPavadzime, which runs the dialog inside the call; g is captured by
        // reference and is still alive then.
        modals.answers.push_back([&](QDialog& d) {
            static_cast<TKlientiAgenti&>(d).shKlientsAgents->setText(QString::fromLatin1(g.kods));
            return int(QDialog::Accepted);
        });
        TIzrakstisana f(nullptr, d);
        f.show();
        // The department and vehicle of the new waybill must be ones that SetUp inserted.
        f.Iestatijumi.LastIsNodala = 101;
        f.Iestatijumi.LastIsMasina = 301;
        f.Darbiba("KlientuAgentuLogs")->setChecked(true);
        f.JaunaPavadzime(1);
        db::DataSet& ds = f.Dati->O_PAVADZ;
        EXPECT_EQ(ds.state() == db::DataSet::State::Insert, g.sakta) << zinas.shown.join('|').toStdString();
        if (g.sakta) {
            EXPECT_EQ(ds.field(u"ISKLIENT").asInt(), g.klients);
            EXPECT_EQ(ds.field(u"ISAGENTS").asInt(), g.agents);
            ds.cancelPending();
        } else {
            // The refusal has to be the sole message, and the dataset was not left in Insert, so
            // there is nothing to cancel.
            EXPECT_EQ(zinas.shown, QStringList{"Aģents ir bloķēts !!!"});
        }
        // a cancelled new waybill is not stored
        EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), 3);
        EXPECT_EQ(ds.count(), g.saraksts);
        f.Filtrs->CheckKlienti->setChecked(true);
        // Called by hand because setChecked does not emit clicked() in Qt. The default filter then
        // takes off the narrowing of this row before the form closes.
        f.Filtrs->CheckKlientiClick();
        f.Filtrs->Iestatit(IzrakstFiltrs{});
    }
}

TEST_F(IzrakstGalvasIevadeTests, EnterInNumberAndDateFields) {
    TIzrakstisana f(nullptr, d);
    f.show();
    f.Iestatijumi.LastIsNodala = 101;
    f.Iestatijumi.LastIsMasina = 301;
    f.JaunaPavadzime(1);
    db::DataSet& ds = f.Dati->O_PAVADZ;
    ASSERT_EQ(ds.state(), db::DataSet::State::Insert);
    ds.field(u"ISKLIENT").setValue(401);
    // the date: the pay-by date follows the client's term; one already set is kept
    f.edDatums->setText("03.05.2024");
    // The exit handler is called directly, since setText alone moves no focus. K1 has 14 days to
    // pay, so 03.05.2024 gives 17.05.2024.
    f.edDatumsExit();
    EXPECT_EQ(ds.field(u"DATUMS").asDate(), QDate(2024, 5, 3));
    EXPECT_EQ(ds.field(u"APM_LIDZ").asDate(), QDate(2024, 5, 17));
    EXPECT_EQ(f.APM_LIDZ->text(), "17.05.2024");
    f.edDatums->setText("04.05.2024");
    f.edDatumsExit();
    // The new date would give 18.05.2024, but the pay-by date is already filled and stays.
    EXPECT_EQ(ds.field(u"APM_LIDZ").asDate(), QDate(2024, 5, 17));
    // Enter: date to number, number and series to the client button
    QTest::keyClick(f.edDatums, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.NR_PAVADZ);
    QTest::keyClick(f.PZ_SERIJA, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.findChild<QPushButton*>("btPircejs"));
    // With quick entry off, Enter has only moved the focus and the header is still unsaved.
    EXPECT_EQ(ds.state(), db::DataSet::State::Insert);
    // with quick entry on, Enter in the number saves the header
    f.Darbiba("KlientuAgentuLogs")->setChecked(true);
    // Set before the Enter that saves; 1 is the O_APMKONTI row from SetUp.
    ds.field(u"ISAPMAKSVEIDS").setValue(1);
    QTest::keyClick(f.NR_PAVADZ, Qt::Key_Return);
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(ds.state(), db::DataSet::State::Browse);
    // The three waybills of SetUp and the one just saved.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), 4);
    // Drops whatever entry the save may have left open in the lines before the form closes.
    f.Dati->O_PRECE.cancelPending();
}

} // namespace
