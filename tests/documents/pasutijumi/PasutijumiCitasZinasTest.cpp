/*
 * Tests the window for an order's further data, which works on a header dataset handed to it
 * through Galva. The fixture stores one order with three lines and opens its header; the tests
 * then switch that dataset between browsing, editing and appending and call Ieladet() so the
 * window takes over the new state. Covered are the second client's caption, the text list of
 * ticked line keys, and the payment kinds box. Modal choices are answered by functions registered
 * with klerks before the click that opens them.
 */
#include "documents/pasutijumi/PasutDRNAtlaseForm.h"
#include "documents/pasutijumi/PasutijumiCitasZinasForm.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldLink.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QApplication>
#include <QComboBox>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class CitasZinasTests : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        h = pasutijums("CZ-1", QDate(2024, 3, 5));
        // Adds goods and returns their key for rinda(). The article comes first here, although the
        // statement names GNOS first.
        const auto p = [this](const char* art, const char* nos) {
            return ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES (:N, :A)",
                            {{"N", QString::fromUtf8(nos)}, {"A", QString::fromLatin1(art)}});
        };
        rB = rinda(h, p("B", "Burka"), 1);
        rA = rinda(h, p("A", "Alus"), 1);
        rC = rinda(h, p("C", "Cukurs"), 1);
        commit();
        galva.setConnection(c());
        galva.setSelectSql("SELECT * FROM O_PASPAV WHERE ISN = :H");
        galva.setParam("H", h);
        galva.setKeyField("ISN");
        // A post stores these four fields and nothing else. There is no insert statement, so an
        // appended header has to be cancelled, and a payment kind can be checked in the dataset
        // but not in the table.
        galva.setUpdateSql(
            {},
            "UPDATE O_PASPAV SET DRN_STIKLS_PRECE = :DRN_STIKLS_PRECE, MARSRUTS_NO = :MARSRUTS_NO, "
            "FTP_STATUSS = :FTP_STATUSS, TRANSP_VEIDS = :TRANSP_VEIDS WHERE ISN = :OLD_ISN",
            {}, {});
        galva.open();
        testlib::useTestFont();
    }
    // The window points at galva, a member of this fixture, so it is deleted while galva still
    // exists. Clearing both globals keeps the next test from meeting a dangling pointer; deleting
    // the inner window separately would free it twice.
    void TearDown() override {
        delete PasutijumiCitasZinas;
        PasutijumiCitasZinas = nullptr;
        PasutDRNAtlase = nullptr; // owned by the window
        PasutijumuVide::TearDown();
    }
    // Ticks the lines by article in the DRN choice and closes it.
    void atzimet(const QStringList& artikuli) {
        // Registers the answer; it runs when a later click opens the dialog. The list is captured
        // by value because the caller's temporary is gone by then.
        klerks.inDialog([artikuli](testlib::Window& f) {
            auto* d = static_cast<TPasutDRNAtlase*>(f.widget());
            EXPECT_EQ(testlib::clippedTexts(d), QStringList());
            for (int i = 0; i < d->chkAtlase->count(); ++i) {
                const QString n = d->chkAtlase->item(i)->text();
                // Compares names, as the list shows the goods' names and not their articles.
                const bool vajag = (n == "Alus" && artikuli.contains("A")) ||
                                   (n == "Burka" && artikuli.contains("B")) ||
                                   (n == "Cukurs" && artikuli.contains("C"));
                // Sets the state of every item, so ticks from an earlier choice are cleared too.
                d->chkAtlase->item(i)->setCheckState(vajag ? Qt::Checked : Qt::Unchecked);
            }
            f.press("Aizvērt");
        });
    }
    int h = 0, rA = 0, rB = 0, rC = 0;
    db::DataSet galva;
    testlib::WindowDriver klerks;
};

TEST_F(CitasZinasTests, SecondClientCaptionPerKind) {
    const struct {
        int veids;
        const char* gaidits;
    } gadijumi[] = {{1, "Pircējs"}, {2, "Piegādātājs"}, {3, "Otrs klients"}, {4, "iepriekšējais"}};
    // Kinds 1 to 3 have fixed captions; for kind 4 the caption passed in comes back unchanged.
    for (const auto& g : gadijumi)
        EXPECT_EQ(OtraKlientaPoga(g.veids, "iepriekšējais"), QString::fromUtf8(g.gaidits)) << g.veids;
    // Each key stands between its own bars, so a search matches whole keys: 1 is not found in
    // "|12|", nor 12 in "|127|".
    EXPECT_TRUE(DRNIrAtlasita("|12||7|", 7));
    EXPECT_FALSE(DRNIrAtlasita("|12||7|", 1));
    EXPECT_FALSE(DRNIrAtlasita("|127|", 12));
    // Keys keep the order given, 12 before 7, without sorting; an empty list gives an empty text.
    EXPECT_EQ(DRNAtlase({12, 7}), "|12||7|");
    EXPECT_EQ(DRNAtlase({}), "");
}

// Ticking two lines stores their keys in list order; reopening ticks exactly those; while the header
// is only browsed the choice shows the ticks but nothing changes.
TEST_F(CitasZinasTests, DrnLinesRoundTripOnlyWhileEdited) {
    TPasutijumiCitasZinas* f = GetPasutijumiCitasZinas(nullptr, d);
    f->Galva = &galva;
    f->Ieladet();
    testlib::showAndSettle(f);
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    EXPECT_EQ(f->btKlients->text(), "Pircējs"); // the fixture's orders go to a supplier
    EXPECT_FALSE(f->findChild<QLineEdit*>("MARSRUTS_NO")->isEnabled());
    atzimet({"A", "C"});
    // Runs the answer registered above. Since the header is not in edit mode, the ticks must not
    // reach the field.
    f->DRNPogas.at("DRN_STIKLS_PRECE")->click();
    EXPECT_EQ(galva.field(u"DRN_STIKLS_PRECE").asString(), "");

    // The same clicks are repeated in edit mode, where they must be stored.
    galva.edit();
    f->Ieladet();
    EXPECT_TRUE(f->findChild<QLineEdit*>("MARSRUTS_NO")->isEnabled());
    EXPECT_EQ(testlib::disabledCommands(f), QStringList());
    atzimet({"A", "C"});
    f->DRNPogas.at("DRN_STIKLS_PRECE")->click();
    // With keys 2 and 3, for instance, the text would be "|2||3|".
    const QString gaidits = QStringLiteral("|%1||%2|").arg(rA).arg(rC); // by article: Alus, then Cukurs
    EXPECT_EQ(galva.field(u"DRN_STIKLS_PRECE").asString(), gaidits);
    testlib::Window w(f);
    w.type("MARSRUTS_NO", "Riga");
    f->FTP_STATUSS->click();
    galva.post();
    commit();
    // Reads the three columns back as one text. In SQL, joining with NULL gives NULL, so a column
    // left unset spoils the whole comparison.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT DRN_STIKLS_PRECE || '/' || MARSRUTS_NO || '/' || FTP_STATUSS FROM "
                                  "O_PASPAV WHERE ISN=:H",
                                  {{"H", h}}),
              gaidits + "/Riga/1");

    // browsing again: the ticks show, a change is dropped
    f->Ieladet();
    // The parameter d hides the fixture's member d inside this function. Capturing by reference
    // works because the click below runs it while gaidits is still in scope.
    klerks.inDialog([&](testlib::Window& d) {
        auto* x = static_cast<TPasutDRNAtlase*>(d.widget());
        QStringList t;
        for (int i = 0; i < x->chkAtlase->count(); ++i)
            if (x->chkAtlase->item(i)->checkState() == Qt::Checked) t << x->chkAtlase->item(i)->text();
        EXPECT_EQ(t, (QStringList{"Alus", "Cukurs"}));
        d.press("Reverss");
        d.press("Aizvērt");
    });
    f->DRNPogas.at("DRN_STIKLS_PRECE")->click();
    EXPECT_EQ(galva.field(u"DRN_STIKLS_PRECE").asString(), gaidits);
    // Proves that each registered answer was used; a dialog that never opened would otherwise skip
    // the checks inside it unnoticed.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace

namespace {

// The payment kinds are made anew at every load and activation through the one link of the box: a header
// being entered offers its department's kinds, a stored one all of them, a kind added meanwhile appears
// on activation, and a choice lands in the header through that one link.
TEST_F(CitasZinasTests, PaymentKindsRefilledOnEveryActivation) {
    // Turned on before the window is made; this setting is what narrows the kinds to the
    // department of a header being entered.
    izpildit("UPDATE N_ISI2 SET APMSHOWNODALA = 'T'");
    const int veikala =
        ievietot("INSERT INTO O_APMKONTI (NOSAUKUMS, ISNODALA) VALUES ('Veikala kase', :N)", {{"N", nodB}});
    commit();
    // Reads the table anew at each call, so the expected list grows when "Karte" is added.
    const auto visi = [this] {
        QStringList v;
        db::Query q(c(), "SELECT NOSAUKUMS FROM O_APMKONTI ORDER BY ISN");
        for (q.open(); !q.eof(); q.next())
            v << q.field(0).asString();
        return v;
    };
    TPasutijumiCitasZinas* f = GetPasutijumiCitasZinas(nullptr, d);
    const auto veidi = [f] {
        QStringList v;
        for (int i = 0; i < f->ISAPMAKSVEIDS->count(); ++i)
            v << f->ISAPMAKSVEIDS->itemText(i);
        return v;
    };
    f->Galva = &galva;
    // A header being entered: its department is set before loading, so just the kind tied to nodB
    // is offered. The row is cancelled, never posted.
    galva.append();
    galva.field(u"ISNODALA").setValue(nodB);
    f->Ieladet();
    EXPECT_EQ(veidi(), QStringList{"Veikala kase"});
    galva.cancel();
    // Loading three times in a row would show repeated entries if a refill did not empty the box
    // first.
    for (int reize = 0; reize < 3; ++reize)
        f->Ieladet();
    EXPECT_EQ(veidi(), visi());
    // The refills must not lose the stored header's own choice.
    EXPECT_EQ(f->ISAPMAKSVEIDS->currentText(), "Pārskaitījums");
    // a second link would store every choice twice
    int saites = 0;
    // Looks through the box's direct children; the cast gives null for other objects, so each link
    // adds 1 and the rest add 0.
    for (QObject* o : f->ISAPMAKSVEIDS->children())
        saites += dynamic_cast<ui::FieldLink*>(o) != nullptr;
    EXPECT_EQ(saites, 1);

    ievietot("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Karte')");
    commit();
    testlib::showAndSettle(f);
    QEvent aktivizets(QEvent::WindowActivate);
    // sendEvent() delivers at once, so the list can be checked on the next line, and the event may
    // live on the stack.
    QApplication::sendEvent(f, &aktivizets);
    EXPECT_EQ(veidi(), visi());
    EXPECT_TRUE(veidi().contains("Karte"));
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    galva.edit();
    f->Ieladet();
    klerks.on(f).select("ISAPMAKSVEIDS", "Veikala kase");
    // The box shows names, but the field receives the key of the kind.
    EXPECT_EQ(galva.field(u"ISAPMAKSVEIDS").asInt(), veikala);
    galva.cancel();
    f->hide();
}

} // namespace
