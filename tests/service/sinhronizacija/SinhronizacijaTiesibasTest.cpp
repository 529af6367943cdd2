// The synchronisation's copy writes under its window's right: refused before anything is written for a
// viewer and for a user lacking the letter it needs, let through for ADMIN and for the user the limiting
// right keeps to the sending; the window's run is grey exactly when its copy would refuse.
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "service/sinhronizacija/SinhronizacijaDati.h"
#include "service/sinhronizacija/SinhronizacijaForm.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/PieslegtaVeidne.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/WindowDriver.h"
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class SinhronizacijasTiesibas : public ::testing::Test {
protected:
    // Every document kind and the special prices of any date, merged as `pievVeids` says.
    static SinhronizacijasOpcijas opcijas(int pievVeids) {
        SinhronizacijasOpcijas o;
        o.sanemsana = o.izrakstisana = o.specCenas = true;
        o.pievVeids = pievVeids;
        o.datumsNo = QDate(2000, 1, 1);
        o.datumsLidz = QDate(2030, 12, 31);
        return o;
    }
    // the demonstration firm's, copied from one filled once for the program
    testlib::TestDatabase avots{testlib::demoVeidneBezPieslegsanas()}, merkis;
    const StatusaRinda klusi = [](const QString&) {};
    const SaglabatJautajums ja = [](int) { return true; };
};

} // namespace

TEST_F(SinhronizacijasTiesibas, TheCopiesRefuseWhomTheWindowsRightDoesNotLetWrite) {
    using V = RakstitajaVeids;
    using D = Darbiba;
    const SinhronizacijasOpcijas pievienot = opcijas(0), aizvietot = opcijas(1);
    const auto dokumenti = [&](const SinhronizacijasOpcijas& o) {
        return [&, o](const Lietotajs& l) {
            AtslegasKarte k(avots.conn(), merkis.conn(), o, klusi);
            KopetDokumentus(k, avots.conn(), merkis.conn(), l, QStringLiteral("O_PAVADZ"), o, klusi, ja);
        };
    };
    const auto cenas = [&](const SinhronizacijasOpcijas& o) {
        return [&, o](const Lietotajs& l) {
            AtslegasKarte k(avots.conn(), merkis.conn(), o, klusi);
            KopetSpecCenas(k, avots.conn(), merkis.conn(), l, o, klusi, ja);
        };
    };
    // the replacing merge deletes the target's matching rows: its delete letter too
    testlib::atteiktasRakstisanas(merkis.conn(), testlib::administrators(),
                                  {{"documents added", V::Sinhronizacija, D::Labot, dokumenti(pievienot)},
                                   {"documents replaced", V::Sinhronizacija, D::Dzest, dokumenti(aizvietot)},
                                   {"special prices added", V::Sinhronizacija, D::Labot, cenas(pievienot)},
                                   {"special prices replaced", V::Sinhronizacija, D::Dzest, cenas(aizvietot)},
                                   {"a whole pass", V::Sinhronizacija, D::Labot, [&](const Lietotajs& l) {
                                        SinhronizetPasu(avots.conn(), merkis.conn(), l, pievienot, klusi, ja);
                                    }}});
}

// ADMIN and the user kept to the date and the sending (the window's view and the limiting right, no
// letter to change) carry the documents over; the user with the edit letter alone adds but cannot replace.
TEST_F(SinhronizacijasTiesibas, AdminAndTheUserKeptToTheSendingCarryTheDocuments) {
    const struct {
        const char* vards;
        const char* tiesibas;
        int pievVeids;
    } lietotaji[] = {{"ADMIN", "", 1}, {"OPERATORS", "66_TFFF98_TFFF", 1}, {"OPERATORS", "66_TTFF", 0}};
    for (const auto& g : lietotaji) {
        SCOPED_TRACE(std::string(g.vards) + " " + g.tiesibas);
        testlib::TestDatabase uz;
        Lietotajs l;
        l.LietotajaVards = QString::fromLatin1(g.vards);
        l.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        ASSERT_NO_THROW(SinhronizetPasu(avots.conn(), uz.conn(), l, opcijas(g.pievVeids), klusi, ja));
        uz.conn().shared().commitRetaining();
        EXPECT_GT(db::scalar<int>(uz.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")), 0);
    }
    Lietotajs tikaiLabot;
    tikaiLabot.LietotajaVards = QStringLiteral("OPERATORS");
    tikaiLabot.LietotajaTiesibas = QStringLiteral("66_TTFF");
    const testlib::TabuluNospiedums bija = testlib::nospiedums(merkis.conn());
    EXPECT_THROW(SinhronizetPasu(avots.conn(), merkis.conn(), tikaiLabot, opcijas(1), klusi, ja),
                 TiesibuAtteikums);
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(merkis.conn())), QStringList());
}

// The run of a marked entry: grey for the viewer, for a user without rights and, in the replacing merge,
// for a user without the delete letter; enabled for ADMIN and for the user kept to the sending, also after
// the merge is changed.
TEST_F(SinhronizacijasTiesibas, TheRunIsGreyWhereTheCopyWouldRefuse) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    const QString katalogs = QStringLiteral("/dati/veikals.fdb");
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
        r.writeString(QStringLiteral("Katalogs"), QStringLiteral("- |           |") + katalogs + '|');
        r.writeString(QStringLiteral("Atzimes"), merkis.params().database + '\t' + katalogs);
    }
    const auto parbaudit = [&](const SesijasVide& v, bool var, bool aizvietojot) {
        {
            // the adding merge, whatever the last window closed with
            reg::RegKey r;
            ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Sinhronizacija"), true));
            r.writeInteger(QStringLiteral("PievVeids"), 0);
        }
        TSinhronizacija w(nullptr, v);
        w.IestatitDarbaBazi(merkis.params().database);
        testlib::showAndSettle(&w);
        ASSERT_EQ(w.listKatalogi->count(), 1);
        EXPECT_EQ(w.btSagatavot->isEnabled(), var) << "adding";
        // the replacing merge, chosen as the clerk chooses it where the window lets him
        const QList<QRadioButton*> veidi = w.PievVeids->findChildren<QRadioButton*>();
        ASSERT_EQ(veidi.size(), 2);
        if (veidi[1]->isEnabled()) {
            veidi[1]->click();
        } else {
            w.PievVeids->setItemIndex(1);
            w.IestatitSesiju(v);
        }
        EXPECT_EQ(w.btSagatavot->isEnabled(), aizvietojot) << "replacing";
        w.close();
    };
    testlib::katramLietotajam(merkis.conn(), tmp.path(), "66_TFFF",
                              [&](const SesijasVide& v, bool var) { parbaudit(v, var, var); });
    for (const auto& [tiesibas, var, aizvietojot] :
         {std::tuple{"66_TTFF", true, false}, std::tuple{"66_TFFF98_TFFF", true, true},
          std::tuple{"66_TTTT", true, true}}) {
        SCOPED_TRACE(tiesibas);
        parbaudit(testlib::sesijaLietotajam(merkis.conn(), QStringLiteral("OPERATORS"),
                                            QString::fromLatin1(tiesibas)),
                  var, aizvietojot);
    }
}
