#include "common/data/DarbaSledzene.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"

// While a killed data reduction holds the firm a new receiving is refused at "Jauns" in the hold's words
// alone, before the department's internal number is spent, and a header begun before the hold is not
// saved: nothing of it is written.

namespace {

class AizturetaSanemsana : public SanemsanaVide {
protected:
    // The holder's row as a reduction killed in its middle leaves it, once no rerun has it.
    void Aizturet() {
        izpildit("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, AIZTURE, NEPABEIGTS) VALUES "
                 "('DATU_ATTIRISANA', 'Datu attīrīšana uz 01.07.2025', 1, 1) MATCHING (VEIDS)");
        commit();
    }
    QString Vardi() { return AizturetaFirmaTeksts(QStringLiteral("Datu attīrīšana uz 01.07.2025")); }
};

} // namespace

TEST_F(AizturetaSanemsana, ANewReceivingIsRefusedOnceBeforeItsNumberAndAHeaderBegunIsNotSaved) {
    const auto stavoklis = [&] {
        return QStringLiteral("%1 %2")
            .arg(skaitlis("SELECT COUNT(*) FROM O_PAVADZ"))
            .arg(skaitlis("SELECT SANPZ_INTERNR FROM N_DEPART WHERE ISN = :N", {{"N", nodA}}));
    };
    To_pavadz* l = logs();
    l->PedejaNodala = nodA;
    l->PedejaisAgents = agents;
    // begun before the hold
    l->BtNewClick();
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    ASSERT_EQ(g.state(), db::DataSet::State::Insert);
    l->ShIdKods->setText("PIEGĀ");
    l->ShIdKodsExit();
    l->EditNR_PAVADZ->setText("H-1");
    g.field(u"NR_PAVADZ").setValue("H-1");
    Aizturet();
    const QString bija = stavoklis();
    zinas.clear();
    l->BtSaveClick();
    EXPECT_EQ(zinas.shown, QStringList{Vardi()});
    EXPECT_TRUE(g.editing()) << "the header typed was lost";
    g.cancel();
    zinas.clear();
    l->BtNewClick();
    EXPECT_EQ(zinas.shown, QStringList{Vardi()});
    EXPECT_FALSE(g.editing());
    commit();
    EXPECT_EQ(stavoklis(), bija);
}
