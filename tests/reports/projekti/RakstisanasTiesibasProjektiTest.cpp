#include "common/data/RakstitajuTiesibas.h"
#include "tests/reports/projekti/ProjektiFixture.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"
#include <functional>

// The projects' writes as the project finance window calls them: a viewer of the projects, and for a
// removal a user who may edit and add but not delete, are refused with the projects' words and not a
// row changes; a user who holds the right writes.
namespace {

struct ProjektuRakstisana {
    const char* kas;
    Darbiba darbiba;
    std::function<void(db::Connection&, const Lietotajs&)> rakstit;
};

Lietotajs ar(const char* burti) {
    Lietotajs l;
    l.LietotajaVards = QStringLiteral("LIETOTAJS");
    l.LietotajaTiesibas = QStringLiteral("47_") + QLatin1String(burti);
    return l;
}

} // namespace

TEST_F(ProjektuTests, WritesRefuseWhomTheProjectsRightDoesNotLetWrite) {
    const qint64 p = projekts("Māja"), q = projekts("Ceļš");
    const qint64 a = apmaksa("05.03.2024", 2, 100);
    piesaistit(p, "O_APMAKS", a, 1, 10);
    const std::vector<Kandidats> visi = kandidati(false), piesaistitie = kandidati(true);
    const qint64 piesaiste = ins("SELECT FIRST 1 ISN FROM O_PROJ_IZM");
    const DokumentaAtmina atmina{DokTabula::Apmaksa, a, 50};
    using D = Darbiba;
    const std::vector<ProjektuRakstisana> rakstisanas = {
        {"ProjektsJauns", D::Jauns,
         [&](db::Connection& c, const Lietotajs& l) { ProjektsJauns(c, l, 0, QStringLiteral("Jauns")); }},
        {"ProjektsParsaukt", D::Labot,
         [&](db::Connection& c, const Lietotajs& l) { ProjektsParsaukt(c, l, p, QStringLiteral("Cits")); }},
        {"ProjektsParvietot", D::Jauns,
         [&](db::Connection& c, const Lietotajs& l) { ProjektsParvietot(c, l, q, p); }},
        {"ProjektsDzest", D::Dzest, [&](db::Connection& c, const Lietotajs& l) { ProjektsDzest(c, l, q); }},
        {"PievienotProjektam", D::Labot,
         [&](db::Connection& c, const Lietotajs& l) { PievienotProjektam(c, l, q, visi, 100, 0, {}); }},
        {"Sadalit", D::Labot,
         [&](db::Connection& c, const Lietotajs& l) { Sadalit(c, l, atmina, piesaistitie, {}); }},
        {"Atvienot", D::Dzest,
         [&](db::Connection& c, const Lietotajs& l) { Atvienot(c, l, p, true, piesaistitie); }},
        {"PievienotJauZinamos", D::Labot,
         [&](db::Connection& c, const Lietotajs& l) { PievienotJauZinamos(c, l, visi, {}); }},
        {"MainitPiesaistuProjektu", D::Labot,
         [&](db::Connection& c, const Lietotajs& l) { MainitPiesaistuProjektu(c, l, {piesaiste}, q); }},
        {"IestatitPastavigosProjektus", D::Labot,
         [&](db::Connection& c, const Lietotajs& l) {
             IestatitPastavigosProjektus(c, l, {{klients, q}});
         }},
    };
    for (const ProjektuRakstisana& r : rakstisanas) {
        SCOPED_TRACE(r.kas);
        // the viewer, and for a removal the one who may do all but delete
        std::vector<const char*> burti{"TFFF"};
        if (r.darbiba == D::Dzest) burti.push_back("TTTF");
        for (const char* b : burti) {
            SCOPED_TRACE(b);
            const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
            try {
                r.rakstit(c(), ar(b));
                ADD_FAILURE() << "the write was let through";
            } catch (const TiesibuAtteikums& e) {
                EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Projekti, r.darbiba));
            }
            EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        }
    }
    // who holds the letter writes: the rename, the move and the removal go through
    ASSERT_TRUE(ProjektsParsaukt(c(), ar("TTFF"), p, QStringLiteral("Cits")));
    ProjektsParvietot(c(), ar("TFTF"), q, p);
    Atvienot(c(), ar("TFFT"), p, true, piesaistitie);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM N_PROJEKTS WHERE ISN = %1 AND GNOS = 'Cits'").arg(p)), 1);
    EXPECT_EQ(
        skaits(
            QStringLiteral("SELECT COUNT(*) FROM N_PROJEKTS WHERE ISN = %1 AND ISPARENT = %2").arg(q).arg(p)),
        1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PROJ_IZM"), 0);
}
