/*
 * Inserts one waybill with its department, agent and supplier, opens the register from the main
 * menu and checks that this row is shown.
 */
#include "GalvenaisFixture.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/Sql.h"

// The main menu's receiving item opens the receiving register on the database's waybills.
TEST_F(GalvenaisLogsTest, ReceivingItemOpensTheRegisterOnItsWaybills) {
    // Adds the RETURNING clause itself, so the text passed in must be an INSERT without one.
    const auto ievietot = [this](const QString& sql, const db::Params& p = {}) {
        return int(db::insertReturning(c(), sql + QStringLiteral(" RETURNING ISN"), p));
    };
    const int n = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')");
    const int a = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents')");
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIEGADAT) VALUES ('Piegādātājs', 'T')");
    ievietot(
        "INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, APM_LIDZ, ISNODALA, ISAGENTS, ISKLIENT) "
        "VALUES ('P-1', :D, :D, :D, :N, :A, :K)",
        {{"D", QDate::currentDate()}, {"N", n}, {"A", a}, {"K", k}});
    // The rows are committed before the main window is made.
    c().shared().commitRetaining();
    TMainForm& f = Forma();
    f.Item("Pavadzmjureistrcija1")->trigger();
    ASSERT_NE(o_pavadz, nullptr);
    EXPECT_TRUE(o_pavadz->isVisible());
    ASSERT_EQ(o_pavadzDati->O_PAVADZ.count(), 1);
    EXPECT_EQ(o_pavadzDati->O_PAVADZ.field(u"NR_PAVADZ").asString(), "P-1");
    // The waybill stores only the client's key, so the name shows that the register found the
    // client of the current row.
    EXPECT_EQ(o_pavadz->shPiegadatajs->text(), "Piegādātājs");
    delete o_pavadz;
}
