#include "common/aprekini/CenuAlgoritmi.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// The goods' prices worked out again by their formulas, under the right of what each caller writes:
// a receiving line, the goods card, the D365 prices, a repricing import. A user whose right lacks the
// caller's letter is refused with that kind's words and the goods row keeps its prices; ADMIN writes.
class CenuAlgoritmuTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        p = prece();
        izpildit(
            QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 10, PARDCENA1 = 1, CENA1ALGORITM = '<JIC>*2', "
                           "MINCENAALGORITM = '<JIC>+1', NETCENAALGORITM = '<JIC>+3' WHERE ISN = :P"),
            {{"P", p}});
        commit();
    }
    // each price the object writes, as the caller of that kind would ask for it
    std::vector<testlib::RakstisanasGadijums> gadijumi() {
        struct Kam {
            const char* kas;
            RakstitajaVeids veids;
            Darbiba darbiba;
        };
        std::vector<testlib::RakstisanasGadijums> r;
        for (const Kam k : {Kam{"a receiving line's save", RakstitajaVeids::Sanemsana, Darbiba::Jauns},
                            Kam{"the goods card", RakstitajaVeids::Preces, Darbiba::Labot},
                            Kam{"the D365 prices", RakstitajaVeids::D365, Darbiba::Labot},
                            Kam{"a repricing import", RakstitajaVeids::Parcenosana, Darbiba::Jauns}}) {
            const auto veids = k.veids;
            const auto darbiba = k.darbiba;
            r.push_back({k.kas, veids, darbiba, [=, this](const Lietotajs& l) {
                             TCenuAlgoritmuAprekins a(c(), l, veids, darbiba);
                             a.ZimjuSkaits = 2;
                             a.ParrekinatCenasPecAlgoritma(p, 1, 16, false);
                         }});
        }
        r.push_back(
            {"the minimum price", RakstitajaVeids::Preces, Darbiba::Labot, [this](const Lietotajs& l) {
                 TCenuAlgoritmuAprekins(c(), l, RakstitajaVeids::Preces, Darbiba::Labot).ParrekinatMinCenu(p);
             }});
        r.push_back(
            {"the NET price", RakstitajaVeids::Preces, Darbiba::Labot, [this](const Lietotajs& l) {
                 TCenuAlgoritmuAprekins(c(), l, RakstitajaVeids::Preces, Darbiba::Labot).ParrekinatNetCenu(p);
             }});
        return r;
    }
    double kol(const char* k) {
        return skaitlis(QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P").arg(QLatin1String(k)),
                        {{"P", p}});
    }
    int p = 0;
};

TEST_F(CenuAlgoritmuTiesibas, TheRecountAsksTheRightOfWhatItsCallerWrites) {
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), gadijumi());
}

TEST_F(CenuAlgoritmuTiesibas, AdminAndTheCallersOwnRightRecountThePrices) {
    // ADMIN, then a receiving clerk whose right holds nothing of the goods
    for (const QString& tiesibas : {QString(), QStringLiteral("11_TTTT")}) {
        SCOPED_TRACE(tiesibas.toStdString());
        izpildit(
            QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 1, MINCENA = 0, NET_CENA = 0 WHERE ISN = :P"),
            {{"P", p}});
        Lietotajs l = d.LietotajaDati();
        if (!tiesibas.isEmpty()) l = testlib::arTiesibam(l, tiesibas);
        TCenuAlgoritmuAprekins a(c(), l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
        a.ZimjuSkaits = 2;
        a.ParrekinatCenasPecAlgoritma(p, 1, 16, false);
        a.ParrekinatMinCenu(p);
        a.ParrekinatNetCenu(p);
        EXPECT_DOUBLE_EQ(kol("PARDCENA1"), 20);
        EXPECT_DOUBLE_EQ(kol("MINCENA"), 11);
        EXPECT_DOUBLE_EQ(kol("NET_CENA"), 13);
    }
}

} // namespace
