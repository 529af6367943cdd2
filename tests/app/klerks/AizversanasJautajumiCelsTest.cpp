#include "KlerkaFixture.h"
#include "platform/db/Sql.h"
#include <QAbstractButton>
#include <QTest>

namespace {

const QString kJautajums = QStringLiteral("Klienta dati nav saglabāti. Saglabāt tos?");

// What the card writes of Kafejnīca Rīts: its name and the agents allowed for it.
QString klients(db::Connection& c) {
    return db::scalar<QString>(
        c, QStringLiteral("SELECT GNOS || '|' || COALESCE(ATLAUTIEAGENTI, '') FROM N_KLIENT WHERE ISN = 5"));
}

} // namespace

// A client card closed with a change not saved: the one who may edit clients is asked and his "Jā"
// saves it; a user who may only look ("Skatīt") is asked nothing and the change is dropped, whether
// he typed after the name or ticked an agent in "Iesp. aģenti".
TEST_F(KlerkaDiena, ClosingAChangedClientCardSavesOnlyForWhoMayEdit) {
    struct Gadijums {
        const char* lietotajs;
        const char* tiesibas;
        bool agents; // the change: a tick in the allowed agents, else a name typed on
        bool saglabat;
    };
    const Gadijums gadijumi[] = {{"SKATITAJS", "01_TFFF", false, false},
                                 {"SKATITAJS", "01_TFFF", true, false},
                                 {"ADMIN", "", true, true},
                                 {"ADMIN", "", false, true}};
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(std::string(g.lietotajs) + (g.agents ? " agents" : " name"));
        Galvenais(QString::fromLatin1(g.lietotajs), QString::fromLatin1(g.tiesibas));
        const QString bija = klients(c());
        QWidget* saraksts =
            Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
        ASSERT_TRUE(saraksts);
        testlib::Window s = klerks.on(saraksts);
        s.clickRow(s.findRow(QStringLiteral("Kafejnīca Rīts")));
        klerks.clearShown();
        klerks.inDialog([&](testlib::Window& karte) {
            if (g.agents) {
                klerks.inDialog([](testlib::Window& d) {
                    d.tickItem(QStringLiteral("Ēriks Ozols"), true);
                    d.press(QStringLiteral("Aizvērt"));
                });
                karte.press(QStringLiteral("Iesp. aģenti"));
            } else {
                karte.type(QStringLiteral("Nosaukums"), QStringLiteral("Kafe Vakars"));
            }
            // a question nobody scripted takes its default, "Jā", as the clerk answered it
            karte.press(QStringLiteral("Aizvērt"));
        });
        s.press(QStringLiteral("Klienta rekvizīti"));
        EXPECT_EQ(klerks.shown().contains(kJautajums), g.saglabat) << klerks.shown().join('\n').toStdString();
        if (g.saglabat)
            EXPECT_NE(klients(c()), bija);
        else
            EXPECT_EQ(klients(c()), bija);
        // the card reads the client again on its next opening
        delete saraksts;
        forma.reset();
    }
}

// Escape in a register with a new waybill or act open gives it up and keeps the register open, as
// leaving the entry for the list does; only the next Escape closes the register. Nothing is written.
TEST_F(KlerkaDiena, EscapeInARegisterGivesUpTheNewEntryFirst) {
    const QStringList registri[] = {
        {QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")},
        {QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")},
        {QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")}};
    const auto rindas = [this] {
        return db::scalar<int>(c(),
                               "SELECT (SELECT COUNT(*) FROM O_PAVOUT) + (SELECT COUNT(*) FROM O_PAVADZ) + "
                               "(SELECT COUNT(*) FROM O_PRATL_PAV) FROM RDB$DATABASE");
    };
    // pressed where the clerk is in the register
    const auto escape = [](QWidget* r) {
        testlib::activate(r);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && r->isAncestorOf(f) ? f : r, Qt::Key_Escape);
        QApplication::processEvents();
    };
    const int bija = rindas();
    for (const QStringList& cels : registri) {
        SCOPED_TRACE(cels.last().toStdString());
        QWidget* r = Atvert(cels);
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        ASSERT_FALSE(w.button(QStringLiteral("BtNew"))->isEnabled());
        escape(r);
        EXPECT_TRUE(r->isVisible());
        EXPECT_TRUE(w.button(QStringLiteral("BtNew"))->isEnabled());
        escape(r);
        EXPECT_FALSE(r->isVisible());
        EXPECT_EQ(klerks.shown(), QStringList());
    }
    EXPECT_EQ(rindas(), bija);
}
