/*
 * Checks that discount writes and the schedule copy are tied to the right kind of writer and
 * action. Committed rows supply real keys, and a table of cases runs each write as the user the
 * helper passes in. A copy counts as adding, even though it starts from an existing row. After the
 * refusals the import runs once as ADMIN, which shows that the same sheet is valid input.
 */
#include "Klasifikatori/klienti/AtlaidesDati.h"
#include "Klasifikatori/klienti/GrafiksForm.h"
#include "Klasifikatori/klienti/KlientuImports.h"
#include "platform/office/SheetReader.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/CitsLietotajs.h"

// The discount scales, the discounts' import and the copy of a client's order schedule ask the right
// of what they write, before anything is written.
class AtlaizuTiesibas : public KlientuVide {};

TEST_F(AtlaizuTiesibas, DiscountsAndTheScheduleCopyAskTheirRight) {
    const int atlaide =
        ievietot(QStringLiteral("INSERT INTO N_ATLAID (GNOS, ATLLIELUMS, PRECSUMMA, PRECSKAIT) "
                                "VALUES ('Esošā', 5, 100, 0)"));
    const int klients =
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Klients', 'K1')"));
    const int prece =
        ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Prece', 'A1')"));
    const int grafiks =
        ievietot(QStringLiteral("INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS) "
                                "VALUES (:K, 0, 1, '9:00')"),
                 {{"K", klients}});
    commit();
    ASSERT_GT(prece, 0);
    office::SheetTable lapa;
    lapa.fieldNames = {"Kods", "Grupa", "Artikuls", "Atlaide"};
    // The values follow the order of fieldNames: client K1, no group, article A1, discount 5. The
    // client and article codes match the rows inserted above.
    lapa.rows = {{QStringLiteral("K1"), QVariant(), QStringLiteral("A1"), 5}};
    // Goes the whole way of a scale: prepare the data set, open it by key, fill the fields, save.
    // Key 0 adds a scale and an existing key changes that one; an empty string from the save means
    // success.
    const auto mala = [this](const Lietotajs& l, int atslega) {
        db::DataSet ds;
        SagatavotAtlaidesDatus(ds, c());
        AtvertAtlaidi(ds, l, atslega);
        ds.field(u"GNOS").setValue(QStringLiteral("Skala"));
        ds.field(u"ATLLIELUMS").setValue(7.0);
        ds.field(u"PRECSUMMA").setValue(50.0);
        int isn = atslega;
        EXPECT_EQ(SaglabatAtlaidi(ds, l, isn), QString());
    };
    using V = RakstitajaVeids;
    using D = Darbiba;
    const std::vector<testlib::RakstisanasGadijums> g = {
        {"new discount scale", V::Atlaides, D::Jauns, [&](const Lietotajs& l) { mala(l, 0); }},
        {"discount scale changed", V::Atlaides, D::Labot, [&](const Lietotajs& l) { mala(l, atlaide); }},
        {"discount scale copied", V::Atlaides, D::Jauns,
         [&](const Lietotajs& l) {
             // Opening with a negative key already inserts the copy, so this case ends there, with
             // no save.
             db::DataSet ds;
             SagatavotAtlaidesDatus(ds, c());
             AtvertAtlaidi(ds, l, -atlaide);
         }},
        {"discounts import", V::SpecCenas, D::Labot,
         [&](const Lietotajs& l) { AtlaidesNoTabulas(c(), l, lapa, [](const QString&) {}); }, "01_TTTT"},
        {"order schedule copied", V::Klienti, D::Jauns,
         [&](const Lietotajs& l) {
             // The schedule card gets its user from d and not as an argument, so it is created and
             // opened inside the helper that puts l in place.
             testlib::kaLietotajs(d, l, [&] {
                 Tn_klpasgrafEdit e(nullptr, d);
                 e.KlientaISN = klients;
                 e.GrafikaISN = -grafiks;
                 e.Atvert();
             });
         }},
    };
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), g);
    // ADMIN imports the discount
    EXPECT_EQ(AtlaidesNoTabulas(c(), d.LietotajaDati(), lapa, [](const QString&) {}).nepievienoti, 0);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT = :K AND ATLAIDE = 5"),
                       {{"K", klients}}),
              1);
}
