/*
 * Runs the department picker against a scripted dialog. A replacement window opener records which
 * list is asked for and returns a plain form; a queued answer closes that form with or without a
 * picked key, and the test compares the returned key and the message shown.
 */
#include "documents/ramis/NodalasIzvele.h"
#include "common/data/Accessors.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// Held at file level because the opener is installed as a plain function and cannot carry fixture
// state.
QStringList g_atvertie;
QWidget* saraksts(Window w, QWidget* owner) {
    g_atvertie << WindowAccessorName(w);
    return new ui::Form(owner, WindowAccessorName(w));
}

class NodalasIzveleTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        g_atvertie.clear();
        SetWindowOpener(&saraksts);
    }
    void TearDown() override {
        SetWindowOpener(nullptr);
        BibliotekasVide::TearDown();
    }
    ui::ScriptedModal modals;
};

TEST_F(NodalasIzveleTest, ADepartmentIsTakenAndA3DPlaceOrNoPickLeavesTheHeadersOwn) {
    const int nod = nodala();
    const int vieta = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('V', 'T')"));
    const QString atteikums = QStringLiteral("Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!");
    struct Gadijums {
        const char* kas;
        int izvele; // -1: the list closed without a pick
        int ir;
        QString zina;
    };
    for (const Gadijums& g : std::vector<Gadijums>{
             {"a department", nod, nod, {}}, {"a 3D place", vieta, 0, atteikums}, {"no pick", -1, 0, {}}}) {
        SCOPED_TRACE(g.kas);
        zinas.clear();
        int iepriekss = 0;
        modals.answers.push_back([&](QDialog& d) {
            // The preset key is read before the pick overwrites it, to prove that the current
            // department, 7, reached the dialog.
            iepriekss = d.property(PickedKeyProperty).toInt();
            if (g.izvele < 0) return int(QDialog::Rejected);
            d.setProperty(PickedKeyProperty, g.izvele);
            return int(QDialog::Accepted);
        });
        QWidget logs;
        EXPECT_EQ(ramis::IzveletiesNodalu(&logs, d, 7), g.ir);
        EXPECT_EQ(iepriekss, 7);
        EXPECT_EQ(zinas.shown, g.zina.isEmpty() ? QStringList() : QStringList{g.zina});
    }
    // One entry per case: a refused 3D place does not open the list again.
    EXPECT_EQ(g_atvertie, QStringList(3, QStringLiteral("GetNodalasSar")));
}

} // namespace
