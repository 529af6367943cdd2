#include "tests/documents/parvietosana/ParvVide.h"

#include "documents/parvietosana/druka/PrParvSalidzinajumsForm.h"
#include "platform/report/Render.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

namespace {

// Two transfers with counted quantities and terminal codes, for the further transfer forms.
class PrParvFormasTest : public ParvVide {
protected:
    void SetUp() override {
        ParvVide::SetUp();
        core::setDecimalSeparator(QLatin1Char('.'));
        izpildit(QStringLiteral("UPDATE N_ISI SET ISIORGNOS='SIA Zovade', ISIRUSFONT='F'"));
        izpildit(QStringLiteral("UPDATE N_DEPART SET GNOS='Noliktava' WHERE ISN=:N"), {{"N", A}});
        izpildit(QStringLiteral("UPDATE N_DEPART SET GNOS='Veikals' WHERE ISN=:N"), {{"N", B}});
        izpildit(QStringLiteral("UPDATE N_KLPREC SET GNOS='Ūdens 0,5 l', MERVIENIBA='gab' WHERE ISN=:P"),
                 {{"P", P}});
        Q = prece(QStringLiteral("ART2"));
        izpildit(QStringLiteral("UPDATE N_KLPREC SET GNOS='Maize', MERVIENIBA='kg' WHERE ISN=:P"),
                 {{"P", Q}});
        sanemt(Q, A, 10, QDate(2026, 1, 5));
        parrekinat();
        pz1 = galva(QStringLiteral("123"), QDate(2026, 12, 1));
        rinda(pz1, P, 4, 10, 8);
        rinda(pz1, Q, 2, 1.5, 1.2);
        pz2 = galva(QStringLiteral("124"), QDate(2026, 12, 3));
        rinda(pz2, Q, 3, 1.5, 1.2);
        izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_SERIJA='AB', TERM_NEATRASTIE=:T WHERE ISN=:H"),
                 {{"T", QStringLiteral("A1\n\nB2")}, {"H", pz1}});
        izpildit(QStringLiteral("UPDATE O_PARPAV SET TERM_NEATRASTIE='C3' WHERE ISN=:H"), {{"H", pz2}});
        izpildit(QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS_PARB = DAUDZUMS - 1 WHERE ISPRECE=:P"),
                 {{"P", Q}});
        commit();
    }
    template <class F> rep::Document sagatavot(F* forma) {
        commit();
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2026, 12, 4), QTime(9, 30, 0)); };
        return forma->QuickRep1.prepare();
    }
    int Q = 0, pz1 = 0, pz2 = 0;
};

// Two transfers compared: a heading on its own page each, the difference per line (an uncounted line
// counts 0), and after the last the terminal's codes of both, empty piece kept; a list that is no
// key list is refused.
TEST_F(PrParvFormasTest, ComparisonOfTwoTransfers) {
    TPrParvSalidzinajums* f = GetPrParvSalidzinajums(nullptr);
    f->PavadzSaraksts = QStringLiteral("(%1,%2) ").arg(pz2).arg(pz1);
    const rep::Document doc = sagatavot(f);
    EXPECT_EQ(doc.pages.size(), 2u);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_salidzinajums.dump"));
    EXPECT_EQ(textsOf(doc, QStringLiteral("memNeatrastie")), QStringList{QStringLiteral("A1\n\nB2\nC3")});
    f->PavadzSaraksts = QStringLiteral("(1) OR 1=1");
    EXPECT_ANY_THROW(f->QuickRep1.prepare());
    delete PrParvSalidzinajums;
    PrParvSalidzinajums = nullptr;
}

} // namespace
