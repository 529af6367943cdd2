/*
 * Checks that the write functions behind the service tools refuse a user by themselves, by calling
 * them directly with users made up for the test. gadijumi() lists the calls, each with its right,
 * its action and the letters to be refused; the first test runs them with one right weakened and
 * compares table snapshots from before and after. The second test goes the other way, with a user
 * who holds just the tool's own right and with ADMIN who holds none. The last one opens the
 * merging window and checks that its buttons follow the same letters.
 */
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/aprekini/AprekinuServiss.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/apvienosana/PreceKlientMainaForm.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/pasizmaksa/IepCenSadDati.h"
#include "service/periodi/AtlautasDienasDati.h"
#include "service/riki/ApkalpesProcentiDati.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <functional>

// The service tools' writes called as their windows call them: a user whose right of the tool's window
// lacks the letter the write needs is refused with the tool's words before anything is written; a
// user with that letter, and ADMIN, write.
namespace {

using V = RakstitajaVeids;
using D = Darbiba;
using A = ApvienosanasVeids;

// One write that must be refused. veids gives the code of the right and, together with darbiba,
// the refusal text expected. rakstit takes the user as an argument, so the same call can be
// repeated for each string in atteiktie. Of the four letters the second is for editing and the
// fourth for deleting: TTTF may edit but not delete.
struct Gadijums {
    const char* nosaukums;
    V veids;
    D darbiba;
    QStringList atteiktie; // the letters after the code that are refused
    std::function<void(db::Connection&, const Lietotajs&)> rakstit;
};

} // namespace

class RakstisanasTiesibasServiss : public BibliotekasVide {
protected:
    // The rows are committed because the first test rolls the shared transaction back after each
    // refusal; left uncommitted, p1 and p2 would be gone from the second case on. The inserted row
    // is dated 5 January 2020, before the 1 January 2021 that the cases for old data pass.
    void SetUp() override {
        BibliotekasVide::SetUp();
        p1 = prece(QStringLiteral("S-1"));
        p2 = prece(QStringLiteral("S-2"));
        ievietot(QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS) VALUES ('P-1', '2020-01-05')"));
        commit();
    }
    static Lietotajs lietotajs(const QString& vards, const QString& tiesibas) {
        return Lietotajs{.LietotajaVards = vards, .LietotajaTiesibas = tiesibas};
    }
    // The list is built anew at each call. The cases that capture this read p1 and p2 when they
    // are run, so the list must not outlive the fixture.
    std::vector<Gadijums> gadijumi() {
        const QStringList skatitajs{QStringLiteral("TFFF")};
        // For writes that need the delete letter. A viewer is refused, and so is a user with the
        // first three letters, which shows that the right to edit does not bring the right to
        // delete.
        const QStringList bezDzesanas{QStringLiteral("TFFF"), QStringLiteral("TTTF")};
        // Adapts the functions that take a transaction to the two arguments of rakstit: a new
        // transaction is opened at each call and lives until the function returns or throws. f is
        // captured by copy, since the reference parameter is bound to a temporary that is gone by
        // the time the case runs.
        const auto ilgais =
            [](const std::function<void(db::Connection&, db::Transaction&, const Lietotajs&)>& f) {
                return [f](db::Connection& c, const Lietotajs& l) {
                    const auto tr = c.newTransaction();
                    f(c, *tr, l);
                };
            };
        // Both Attirit cases use these same parameters and differ in the letters: TFFF must be
        // refused in the words for editing, TTTF in the words for deleting. That is why the second
        // case lists TTTF alone; with bezDzesanas its TFFF run would meet the edit wording and
        // fail the comparison of messages.
        AttirisanasParametri ap;
        ap.datums = QDate(2021, 1, 1);
        return {
            {"ParnestCenasNoPavadzimem", V::AprekinuServiss, D::Labot, skatitajs,
             ilgais([](db::Connection& c, db::Transaction& tr, const Lietotajs& l) {
                 ParnestCenasNoPavadzimem(c, tr, {}, ui::noProgress(), l);
             })},
            {"ParnestKlientusNoPavadzimem", V::AprekinuServiss, D::Labot, skatitajs,
             ilgais([](db::Connection& c, db::Transaction& tr, const Lietotajs& l) {
                 ParnestKlientusNoPavadzimem(c, tr, true, ui::noProgress(), l);
             })},
            {"ParliktApmaksas", V::AprekinuServiss, D::Labot, skatitajs,
             ilgais([](db::Connection& c, db::Transaction& tr, const Lietotajs& l) {
                 ParliktApmaksas(c, tr, {}, ui::noProgress(), l);
             })},
            {"ApmaksuEURKorekcija", V::AprekinuServiss, D::Labot, skatitajs,
             ilgais([](db::Connection& c, db::Transaction& tr, const Lietotajs& l) {
                 ApmaksuEURKorekcija(c, tr, ui::noProgress(), l);
             })},
            {"Apvienot", V::Apvienosana, D::Labot, skatitajs,
             [this](db::Connection& c, const Lietotajs& l) { Apvienot(c, c, l, A::Prece, p1, p2, {}); }},
            // the merge that deletes its source also asks the delete letter
            {"Apvienot dzēšot", V::Apvienosana, D::Dzest, bezDzesanas,
             [this](db::Connection& c, const Lietotajs& l) {
                 // The first flag asks for the source to go: p1 is merged into p2 and then
                 // removed. The case above leaves the flag unset and so expects the refusal for
                 // editing.
                 Apvienot(c, c, l, A::Prece, p1, p2, {true, false});
             }},
            {"ApvienotPreces", V::Apvienosana, D::Labot, skatitajs,
             [this](db::Connection& c, const Lietotajs& l) {
                 ApvienotPreces(c, c, l, {p1}, p2, {}, ui::noProgress());
             }},
            {"DzestNeatsauktos", V::Apvienosana, D::Dzest, bezDzesanas,
             [](db::Connection& c, const Lietotajs& l) {
                 DzestNeatsauktos(c, c, l, A::Klients, true, ui::noProgress());
             }},
            {"DzestNeaktivasPreces", V::Apvienosana, D::Dzest, bezDzesanas,
             [](db::Connection& c, const Lietotajs& l) { DzestNeaktivasPreces(c, c, l, ui::noProgress()); }},
            {"DzestVecosPasutijumus", V::Apvienosana, D::Dzest, bezDzesanas,
             [](db::Connection& c, const Lietotajs& l) {
                 DzestVecosPasutijumus(c, c, l, QDate(2021, 1, 1));
             }},
            {"Attirit", V::DatuAttirisana, D::Labot, skatitajs,
             [ap](db::Connection& c, const Lietotajs& l) { Attirit(c, l, ap, {}, ui::noProgress()); }},
            // the reduction that deletes the old documents asks the delete letter too
            {"Attirit dzēšot",
             V::DatuAttirisana,
             D::Dzest,
             {QStringLiteral("TTTF")},
             [ap](db::Connection& c, const Lietotajs& l) { Attirit(c, l, ap, {}, ui::noProgress()); }},
            {"PieskirtFIFO", V::Pasizmaksa, D::Labot, skatitajs,
             [](db::Connection& c, const Lietotajs& l) {
                 IepCenSadParametri p;
                 p.no = QDate(2024, 1, 1);
                 p.lidz = QDate(2024, 1, 31);
                 p.atlikumi = p.izrakstisana = 1;
                 PieskirtFIFO(c, l, p, ui::noProgress());
             }},
            {"PieskirtVidejo", V::Pasizmaksa, D::Labot, skatitajs,
             [](db::Connection& c, const Lietotajs& l) {
                 IepCenSadParametri p;
                 p.no = QDate(2024, 1, 1);
                 p.lidz = QDate(2024, 1, 31);
                 p.atlikumi = p.izrakstisana = 1;
                 PieskirtVidejo(c, l, p, ui::noProgress());
             }},
            {"SaglabatDienasKarogu", V::PerioduBlokesana, D::Labot, skatitajs,
             [](db::Connection& c, const Lietotajs& l) {
                 SaglabatDienasKarogu(c, l, QDate(2024, 2, 29), true);
             }},
            {"SaglabatMenesaKarogu", V::PerioduBlokesana, D::Labot, skatitajs,
             [](db::Connection& c, const Lietotajs& l) { SaglabatMenesaKarogu(c, l, 2024, 2, true); }},
            {"SaglabatBloketasIestatijumus", V::PerioduBlokesana, D::Labot, skatitajs,
             [](db::Connection& c, const Lietotajs& l) {
                 SaglabatBloketasIestatijumus(c, l, {7, true, true});
             }},
            {"SaglabatAgentuProcentus", V::SistemasIestatisana, D::Labot, skatitajs,
             [](db::Connection& c, const Lietotajs& l) {
                 AgentuProcenti p;
                 p.pirmais.apkalpe = 3;
                 SaglabatAgentuProcentus(c, l, p);
             }},
        };
    }
    int p1 = 0, p2 = 0;
};

// Runs a case once for each of its refused strings, so those with bezDzesanas run twice. An
// exception other than TiesibuAtteikums is not caught here and would end the test before the
// remaining cases.
TEST_F(RakstisanasTiesibasServiss, EachToolRefusesWhomItsWindowsRightDoesNotLetWrite) {
    for (const Gadijums& g : gadijumi()) {
        SCOPED_TRACE(g.nosaukums);
        // The weakened right is made by replacing text in the string of full rights: with code 52
        // and TFFF, "52_TTTT" becomes "52_TFFF". Should the code not occur in that string, nothing
        // is replaced, the write goes through and the failure below reports it.
        const QString kods = RakstitajaTiesibasPec(g.veids).kods;
        for (const QString& burti : g.atteiktie) {
            SCOPED_TRACE(burti.toStdString());
            const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
            try {
                // every other right in full: only the tool's own letter is missing
                g.rakstit(c(),
                          lietotajs(QStringLiteral("LIETOTAJS"),
                                    testlib::visasRakstitajuTiesibas().replace(
                                        kods + QStringLiteral("_TTTT"), kods + QLatin1Char('_') + burti)));
                // Records the failure without leaving the test, so the rollback and the table
                // comparison still run for this case.
                ADD_FAILURE() << "the write was let through";
            } catch (const TiesibuAtteikums& e) {
                // The text must name the right tool and the right action; a refusal for another
                // reason of the same type does not pass.
                EXPECT_EQ(e.message(), AtteikumaZina(g.veids, g.darbiba));
            }
            // Comes before the second snapshot, so the comparison shows what was committed, and
            // the next case starts from the same rows.
            c().shared().rollbackRetaining();
            EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        }
    }
}

// The tool's own right in full lets the write through whoever the user is, as ADMIN's does: a merge,
// a month blocked and the agents' rates written.
TEST_F(RakstisanasTiesibasServiss, TheToolsOwnRightLetsItsWritesThrough) {
    for (const QString& vards : {QStringLiteral("NOLIKTAVA"), QStringLiteral("ADMIN")}) {
        SCOPED_TRACE(vards.toStdString());
        // ADMIN gets an empty rights string, so his writes pass by name alone. The other user gets
        // one code with four T and no other right, which shows that a tool asks for no right but
        // its own.
        const auto l = [&](V v) {
            return lietotajs(vards, vards == QLatin1String("ADMIN")
                                        ? QString()
                                        : RakstitajaTiesibasPec(v).kods + QStringLiteral("_TTTT"));
        };
        SaglabatMenesaKarogu(c(), l(V::PerioduBlokesana), 2024, 2, true);
        // February 2024 has 29 days, and the range stops before 1 March, so blocking the month
        // must leave one flagged row for each day.
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE FLAG = 'T' AND DATUMS >= "
                                          "'2024-02-01' AND DATUMS < '2024-03-01'")),
                  29);
        AgentuProcenti p;
        p.otrais.uzturesana = 4.5;
        SaglabatAgentuProcentus(c(), l(V::SistemasIestatisana), p);
        EXPECT_DOUBLE_EQ(LasitAgentuProcentus(c()).otrais.uzturesana, 4.5);
        // Fresh products for each user: a is the source and, with the first flag set, must be gone
        // from N_KLPREC after the merge into b.
        const int a = prece(), b = prece();
        Apvienot(c(), c(), l(V::Apvienosana), A::Prece, a, b, {true, false});
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :I"), {{"I", a}}), 0);
        // Without this the second user would find the month already flagged and the rate already
        // 4.5, and the checks could pass on the first user's writes.
        c().shared().rollbackRetaining();
    }
}

// The merging window greys what the merge right refuses: a viewer may press none of its writes, a clerk
// who may edit but not delete merges and deletes nothing.
TEST_F(RakstisanasTiesibasServiss, TheMergingWindowGreysWhatItsRightRefuses) {
    // TTFF and TFFT grant one letter without the other, so a button tied to the wrong letter shows
    // up in one of the two rows.
    const struct {
        const char* burti;
        bool labot, dzest;
    } gadijumi[] = {{"TFFF", false, false}, {"TTFF", true, false}, {"TFFT", false, true}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.burti);
        // The user is replaced in the session before the window is built from it.
        SesijasVide s = testlib::SesijaNo(d);
        s.lietotajs = lietotajs(QStringLiteral("LIETOTAJS"), QStringLiteral("52_") + QLatin1String(g.burti));
        TPreceKlientMaina w(nullptr, s);
        testlib::showAndSettle(&w);
        for (QWidget* b :
             {static_cast<QWidget*>(w.btMainitZovade), static_cast<QWidget*>(w.btMainitKlientus)})
            EXPECT_EQ(b->isEnabled(), g.labot) << b->objectName().toStdString();
        for (QWidget* b :
             {static_cast<QWidget*>(w.btDzestZovade), static_cast<QWidget*>(w.btDzestPasutijumus)})
            EXPECT_EQ(b->isEnabled(), g.dzest) << b->objectName().toStdString();
    }
}
