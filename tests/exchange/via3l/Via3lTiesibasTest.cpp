// The VIA3L exports mark each document they send in its own register: the mark asks that register's
// edit right, and the export buttons are grey for whom it refuses.
#include "exchange/via3l/ExpVIA3LForm.h"
#include "exchange/via3l/Via3lDokumenti.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/WindowDriver.h"
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Checks the edit right behind the VIA3L exports at two levels: the function that marks a document
// as sent, and the buttons of the export window. The first test puts one document in each of three
// registers and tries the mark under differing rights, then as administrator. The second opens the
// window for differing users and compares the state of its buttons with what their rights allow.
class Via3lTiesibas : public BibliotekasVide {};

TEST_F(Via3lTiesibas, TheSentMarkAsksItsRegistersEditRight) {
    const int parv = ievietot(
        QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS) VALUES (1, 1, '01.03.2026')"));
    const int izr =
        ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (1, '01.03.2026')"));
    const int atgr =
        ievietot(QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, DATUMS) VALUES (1, '01.03.2026')"));
    commit();
    // The kind and the key are enough for the mark: the kind selects the register and the key its
    // row, so the other fields stay at their defaults.
    const auto dok = [](Via3lVeids v, int isn) {
        Via3lDokuments d;
        d.veids = v;
        d.isn = isn;
        return d;
    };
    const QDateTime laiks(QDate(2026, 3, 2), QTime(8, 0));
    using V = RakstitajaVeids;
    using W = Via3lVeids;
    // Ties each document to the writer whose right is asked and to the table where the mark must
    // appear. The two enums name their kinds separately, so a wrong pair here would test the right
    // of another register.
    const std::vector<std::tuple<const char*, V, Via3lDokuments, const char*>> gadijumi = {
        {"a transfer", V::Parvietosana, dok(W::Parvietosana, parv), "O_PARPAV"},
        {"a sales waybill", V::Izrakstisana, dok(W::Izrakstisana, izr), "O_PAVOUT"},
        {"a return", V::Atgriezsana, dok(W::Atgriesana, atgr), "O_ATGPAV"}};
    std::vector<testlib::RakstisanasGadijums> tabula;
    for (const auto& g : gadijumi) {
        // A copy for the lambda to capture by value, because the table's entries are run after
        // this loop has ended.
        const Via3lDokuments dk = std::get<2>(g);
        tabula.push_back(
            {std::get<0>(g), std::get<1>(g), Darbiba::Labot,
             [this, dk, laiks](const Lietotajs& l) { Via3lAtzimetNosutitu(c(), l, dk, laiks); }});
    }
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), tabula);
    for (const auto& [kas, veids, dk, tab] : gadijumi) {
        SCOPED_TRACE(kas);
        // Clears any mark left by the run above, so that the count of 1 below can come from the
        // administrator's call alone.
        izpildit(QStringLiteral("UPDATE %1 SET VIA3L_SENT = NULL").arg(QLatin1String(tab)));
        Via3lAtzimetNosutitu(c(), testlib::administrators(), dk, laiks);
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE VIA3L_SENT IS NOT NULL")
                               .arg(QLatin1String(tab))),
                  1);
    }
}

TEST_F(Via3lTiesibas, TheExportsAreGreyForAViewer) {
    QTemporaryDir tmp;
    // Points the settings at a file in the temporary directory before a window is created, which
    // keeps the test apart from the settings of the machine.
    reg::setFile(tmp.filePath(QStringLiteral("reg.ini")));
    // The flag var is the expected answer for the user at hand; both buttons must follow it.
    testlib::katramLietotajam(c(), tmp.path(), "13_TFFF18_TFFF16_TFFF", [&](const SesijasVide& v, bool var) {
        TExpVIA3L w(nullptr, [v] { return v; });
        testlib::showAndSettle(&w);
        EXPECT_EQ(w.btParvietosana->isEnabled(), var);
        EXPECT_EQ(w.btIzrakstisana->isEnabled(), var);
        w.close();
    });
    // the sales clerk without the returns' edit letter sends no sales export, as its returns would not
    // be marked
    const SesijasVide v =
        testlib::sesijaLietotajam(c(), QStringLiteral("PARDEVEJS"), QStringLiteral("18_TTTT16_TFFF13_TTTT"));
    // Of the three groups of letters only the one after 16 is cut down, and that alone greys the
    // sales button while the transfer button stays enabled. A sales export also carries returns,
    // so it needs the rights of both registers.
    TExpVIA3L w(nullptr, [v] { return v; });
    testlib::showAndSettle(&w);
    EXPECT_FALSE(w.btIzrakstisana->isEnabled());
    EXPECT_TRUE(w.btParvietosana->isEnabled());
    w.close();
}

} // namespace
