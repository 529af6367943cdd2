// The sent mark decides whether the exchanges send a document again (and a sent order's quantities
// count as promised): it is written under the edit right of the document's register, whoever sends.
#include "common/epasts/RekinaNosutisana.h"
#include "platform/core/Clock.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

class NosutitaAtzimeTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        core::setNowForTests(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    }
    void TearDown() override {
        core::setNowForTests({});
        BibliotekasVide::TearDown();
    }
};

TEST_F(NosutitaAtzimeTiesibas, TheMarkAsksTheEditRightOfTheDocumentsRegister) {
    const int pz =
        ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (1, '01.03.2026')"));
    const int pas =
        ievietot(QStringLiteral("INSERT INTO O_PASPAV (ISNODALA, DATUMS) VALUES (1, '01.03.2026')"));
    commit();
    using V = RakstitajaVeids;
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {{"sales waybill sent", V::Izrakstisana, Darbiba::Labot,
                                    [&](const Lietotajs& l) { AtzimetNosutitu(c(), l, DokPavadzime, pz); }},
                                   {"order sent", V::Pasutijumi, Darbiba::Labot,
                                    [&](const Lietotajs& l) { AtzimetNosutitu(c(), l, DokPasutijums, pas); }},
                                   {"a sender's question before it sends", V::Pasutijumi, Darbiba::Labot,
                                    [&](const Lietotajs& l) { PrasitAtzimetNosutitu(l, DokPasutijums); }}});
    // ADMIN marks both
    AtzimetNosutitu(c(), d.LietotajaDati(), DokPavadzime, pz);
    AtzimetNosutitu(c(), d.LietotajaDati(), DokPasutijums, pas);
    for (const auto& [tabula, isn] : {std::pair{"O_PAVOUT", pz}, {"O_PASPAV", pas}})
        EXPECT_EQ(
            skaitlis(QStringLiteral("SELECT FTP_STATUSS FROM %1 WHERE ISN = :I").arg(QLatin1String(tabula)),
                     {{"I", isn}}),
            1)
            << tabula;
    // the sales clerk marks a waybill sent, not an order
    const Lietotajs pardevejs{.LietotajaVards = QStringLiteral("PARDEVEJS"),
                              .LietotajaTiesibas = QStringLiteral("18_TTTT17_TFFF")};
    EXPECT_TRUE(VarAtzimetNosutitu(pardevejs, DokPavadzime));
    EXPECT_FALSE(VarAtzimetNosutitu(pardevejs, DokPasutijums));
}
