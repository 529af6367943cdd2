#include "Klasifikatori/preces/PrecesApmaina.h"
#include "Klasifikatori/preces/PrecesDati.h"
#include "platform/office/SheetReader.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"

// The goods window's group rename and the goods and groups imports by name and by key ask their right
// before anything is written; an import by key lets a clerk who may edit but not add goods change the
// goods there are, and refuses only the rows that would be new.
class PrecuGrupuTiesibas : public BibliotekasVide {
protected:
    static office::SheetTable lapa(const QStringList& virsraksti, const QVector<QVector<QVariant>>& rindas) {
        office::SheetTable t;
        t.fieldNames = virsraksti;
        t.rows = rindas;
        return t;
    }
};

TEST_F(PrecuGrupuTiesibas, RenameAndImportsAskTheirRight) {
    const int grupa = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Grupa', 0)");
    const int prece = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Prece', 'A1')");
    commit();
    const ApmainasZinas z;
    using V = RakstitajaVeids;
    using D = Darbiba;
    const std::vector<testlib::RakstisanasGadijums> g = {
        {"group renamed", V::PrecuGrupas, D::Labot,
         [&](const Lietotajs& l) { PardevetPrGrupu(c(), l, grupa, QStringLiteral("Cits nosaukums")); }},
        {"groups import", V::Preces, D::Labot,
         [&](const Lietotajs& l) {
             ImportetPrecuGrupas(c(), l, lapa({"GNOS"}, {{QStringLiteral("Jauna")}}), z);
         }},
        {"goods import by key", V::Preces, D::Labot,
         [&](const Lietotajs& l) {
             ImportetPrecesPecISN(c(), l, lapa({"ISN", "GNOS"}, {{prece, QStringLiteral("Labota")}}), z);
         }},
    };
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), g);

    // edit without new: the goods there are change, a new one is refused and nothing of it is written
    Lietotajs labotajs =
        testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("LABOTAJS"), QStringLiteral("00_TTFF"));
    ImportetPrecesPecISN(c(), labotajs, lapa({"ISN", "GNOS"}, {{prece, QStringLiteral("Vēlreiz")}}), z);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_KLPREC WHERE ISN = :I", {{"I", prece}}),
              "Vēlreiz");
    const double bija = skaitlis("SELECT COUNT(*) FROM N_KLPREC");
    // the refused row is a failed row of the import, told with the refusal's words
    QStringList kludas;
    ApmainasZinas zinas;
    zinas.kluda = [&kludas](const QString& k, const QString&) { kludas << k; };
    EXPECT_EQ(ImportetPrecesPecISN(c(), labotajs,
                                   lapa({"ISN", "GNOS"}, {{999999, QStringLiteral("Jauna prece")}}), zinas)
                  .kludainas,
              1);
    EXPECT_EQ(kludas, QStringList{AtteikumaZina(V::Preces, D::Jauns)});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC"), bija);
    // ADMIN renames
    EXPECT_TRUE(PardevetPrGrupu(c(), d.LietotajaDati(), grupa, QStringLiteral("Admina")));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_PRGRUP WHERE ISN = :I", {{"I", grupa}}), "Admina");
}
