#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/PasutEditListForm.h"
#include "documents/pasutijumi/PasutGalva.h"
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuEquinox.h"
#include "documents/pasutijumi/PasutijumuVision.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QDir>

namespace {

// Counts what would go to the warehouse.
struct SkaitosaEquinox : EquinoxSaskarne {
    QStringList PartneriXML(db::Connection&, int, int) override { return {}; }
    QStringList ArtikuliXML(db::Connection&, int) override { return {}; }
    // The empty answer reports no error, so an allowed export goes on to mark the order as sent.
    QString SendVisionFile(const QStringList&, const QString&) override {
        ++nosutiti;
        return {};
    }
    int nosutiti = 0;
};

// The orders' writes beside the header and lines: the approved quantity typed in the lines' list, the
// department's order number taken for a new order, and the sent marks of the exports.
class PasutijumuRakstisanasTiesibas : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        // The department's next order number is 7; taking it must hand out 7 and leave 8.
        izpildit("UPDATE N_DEPART SET PASUTPZNR_1 = '7', PASUTPZSERIJA_1 = 'RG' WHERE ISN = :N",
                 {{"N", nodA}});
        // The date lies inside the December filter that the window test sets.
        h = pasutijums("T-1", QDate(2026, 12, 3));
        const int p = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Sviests', 'SV-1')");
        r = rinda(h, p, 3);
        // Committed, so that undoing a refused write leaves the order and its line in place.
        commit();
    }
    int statuss() {
        // An order never marked reads as 0, which keeps it apart from the fallback -1.
        return db::scalar<int>(c(), "SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H",
                               {{"H", h}}, -1);
    }
    int h = 0, r = 0;
    const QDateTime laiks{QDate(2026, 12, 3), QTime(8, 0)};
};

TEST_F(PasutijumuRakstisanasTiesibas, EachWriteAsksTheRightOfWhatItWrites) {
    using V = RakstitajaVeids;
    SkaitosaEquinox eq;
    int vision = 0;
    // Each case names the kind and the action whose right the write must ask for. The sent mark
    // appears twice because it is one function whose required right follows the kind passed to it.
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"approved quantity in the list", V::Pasutijumi, Darbiba::Labot,
          [&](const Lietotajs& l) { SaglabatApstiprinato(c(), l, r, 2.0); }},
         {"department's order number", V::Pasutijumi, Darbiba::Jauns,
          [&](const Lietotajs& l) { PasutNemtNodalasNumuru(c(), l, nodA); }},
         {"sent mark of the orders' export", V::Pasutijumi, Darbiba::Labot,
          [&](const Lietotajs& l) { AtzimetPasutijumuNosutitu(c(), l, V::Pasutijumi, h, laiks); }},
         {"sent mark of the warehouse exchange", V::Equinox, Darbiba::Labot,
          [&](const Lietotajs& l) { AtzimetPasutijumuNosutitu(c(), l, V::Equinox, h, laiks); }},
         {"VISION export", V::Pasutijumi, Darbiba::Labot,
          [&](const Lietotajs& l) {
              // Each run gets a folder of its own, so files of an earlier allowed export cannot be
              // taken for those of a refused one.
              const QString sakne = mape.filePath(QStringLiteral("vision%1").arg(++vision));
              try {
                  PasutijumsUzVISION(c(), l, h, sakne, nodA);
              } catch (const TiesibuAtteikums&) {
                  EXPECT_FALSE(QDir(sakne).exists()) << "a refused export wrote files";
                  // The refusal is passed on, because the helper has to see it; caught here for
                  // good, the export would look allowed.
                  throw;
              }
          }},
         {"Equinox export", V::Equinox, Darbiba::Labot, [&](const Lietotajs& l) {
              // The counter is shared by all runs, so it is compared with its value just before
              // this one.
              const int bija = eq.nosutiti;
              try {
                  PasutijumsUzEquinox(c(), l, h, eq, QStringLiteral("urn:x"), laiks);
              } catch (const TiesibuAtteikums&) {
                  EXPECT_EQ(eq.nosutiti, bija) << "a refused export sent files";
                  throw;
              }
          }}});
}

TEST_F(PasutijumuRakstisanasTiesibas, AdminWritesThem) {
    const Lietotajs l = d.LietotajaDati();
    SaglabatApstiprinato(c(), l, r, 2.0);
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:R", {{"R", r}}), 2);
    // The caller gets the number as it stood, and the stored one moves on by one.
    const PasutNodalasNumurs n = PasutNemtNodalasNumuru(c(), l, nodA);
    EXPECT_EQ(n.numurs, QStringLiteral("7"));
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT PASUTPZNR_1 FROM N_DEPART WHERE ISN = :N", {{"N", nodA}}).trimmed(),
        QStringLiteral("8"));
    SkaitosaEquinox eq;
    // An empty text means success, and only then is the mark expected to be 1.
    EXPECT_EQ(PasutijumsUzEquinox(c(), l, h, eq, QStringLiteral("urn:x"), laiks), QString());
    EXPECT_EQ(statuss(), 1);
}

// The orders window greys the commands whose writes the user's rights refuse, also after its list is
// made again: the new order numbered by its department, the exports that mark the order sent, and the
// merging and moving of the marked orders, before any question.
TEST_F(PasutijumuRakstisanasTiesibas, TheOrdersCommandsAreGreyWhereTheirWritesRefuse) {
    SkaitosaEquinox eq;
    // The window's export uses this registered connection. It points to a local object, so it is
    // taken back at the end of the test, before that object goes away.
    IestatitEquinoxSaskarni(&eq);
    // The body runs once for each user; var says whether that user's commands should be enabled.
    testlib::katramLietotajam(
        d, c(), mape.path(), "17_TFFF!=_TFFF13_TFFF", [&](const SesijasVide&, bool var) {
            TPasutijumi* w = GetPasutijumi(nullptr, d);
            testlib::showAndSettle(w);
            PasutijumuFiltrs f;
            f.DatumsNo = QDate(2026, 12, 1);
            f.DatumsLidz = QDate(2026, 12, 31);
            PasutijumiFiltrs->IestatitFiltru(f);
            // Makes the list again with order h, since the greying has to survive that.
            w->MakeO_PAVADZSQL(h, false);
            // Without an order in the list a grey command would prove nothing about rights.
            ASSERT_FALSE(PasutijumiDati->O_PAVADZ.isEmpty());
            for (const char* k :
                 {"JaunsArNodNr", "EksportsVision", "EksportsEquinox", "Apvienot", "Parvietot"})
                EXPECT_EQ(w->Komanda(QString::fromLatin1(k))->isEnabled(), var) << k;
            // The next user must get a window made under their own rights, not this one.
            delete Pasutijumi;
        });
    IestatitEquinoxSaskarni(nullptr);
}

} // namespace
