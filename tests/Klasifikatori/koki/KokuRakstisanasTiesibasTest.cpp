#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "Klasifikatori/koki/N_TIKLSSarForm.h"
#include "tests/Klasifikatori/koki/KokuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QPushButton>
#include <deque>
#include <string>

// The classifier trees' writes ask the right of the tree they write, whichever window or import calls
// them, and the trees' windows offer only the commands those writes let through.
class KokuRakstisanasTiesibas : public KokuVide {};

TEST_F(KokuRakstisanasTiesibas, EveryTreeWriteAsksItsTreesRight) {
    const struct {
        const char* tabula;
        RakstitajaVeids veids;
    } koki[] = {
        {"N_AGENTS", RakstitajaVeids::Agenti},      {"N_DEPART", RakstitajaVeids::Nodalas},
        {"N_PRGRUP", RakstitajaVeids::PrecuGrupas}, {"N_KLGRUP", RakstitajaVeids::KlientuGrupas},
        {"N_TIKLS", RakstitajaVeids::VeikaluTikli}, {"N_PAPILDGRUP1", RakstitajaVeids::PapildGrupas1}};
    std::deque<std::string> vardi;
    const auto vards = [&vardi](const char* t, const char* ko) {
        vardi.push_back(std::string(t) + " " + ko);
        return vardi.back().c_str();
    };
    std::vector<testlib::RakstisanasGadijums> gadijumi;
    for (const auto& k : koki) {
        const QString t = QString::fromLatin1(k.tabula);
        const KokaVeids v{.tabula = t, .tiesibas = k.veids};
        const int a = rinda(t, "Alfa"), b = rinda(t, "Beta"), dz = rinda(t, "Dzēšamais"),
                  atpakal = rinda(t, "Tikko ievietotais"), jauna = rinda(t, "Kartes jaunais");
        using D = Darbiba;
        gadijumi.push_back({vards(k.tabula, "new row"), k.veids, D::Jauns, [&c = c(), v](const Lietotajs& l) {
                                KokaJaunsIeraksts(c, l, v, 0, QStringLiteral("Jauns"));
                            }});
        gadijumi.push_back(
            {vards(k.tabula, "rename"), k.veids, D::Labot,
             [&c = c(), v, a](const Lietotajs& l) { KokaParsaukt(c, l, v, a, QStringLiteral("Alfa 2")); }});
        gadijumi.push_back({vards(k.tabula, "move"), k.veids, D::Jauns,
                            [&c = c(), v, a, b](const Lietotajs& l) { KokaParvietot(c, l, v, a, b); }});
        gadijumi.push_back(
            {vards(k.tabula, "card edit"), k.veids, D::Labot, [&c = c(), k, b](const Lietotajs& l) {
                 KokaRinda r{{"GNOS", db::Value(QStringLiteral("Beta 2"))}};
                 KokaRindaSaglabat(c, l, k.veids, QString::fromLatin1(k.tabula), {QStringLiteral("GNOS")}, r,
                                   b);
             }});
        // the first save of a row the tree has just inserted for its card is part of the new
        gadijumi.push_back({vards(k.tabula, "card of a new row"), k.veids, D::Jauns,
                            [&c = c(), k, jauna](const Lietotajs& l) {
                                KokaRinda r{{"GNOS", db::Value(QStringLiteral("Ievadītais"))}};
                                KokaRindaSaglabat(c, l, k.veids, QString::fromLatin1(k.tabula),
                                                  {QStringLiteral("GNOS")}, r, jauna, true);
                            }});
        gadijumi.push_back(
            {vards(k.tabula, "card new row"), k.veids, D::Jauns, [&c = c(), k](const Lietotajs& l) {
                 KokaRinda r{{"GNOS", db::Value(QStringLiteral("No kartes"))}};
                 KokaRindaSaglabat(c, l, k.veids, QString::fromLatin1(k.tabula), {QStringLiteral("GNOS")}, r,
                                   0);
             }});
        gadijumi.push_back(
            {vards(k.tabula, "delete"), k.veids, D::Dzest,
             [&c = c(), v, dz](const Lietotajs& l) { KokaDzestIerakstu(c, l, v, dz, QString()); }});
        // a card closed unsaved takes back the row its "Jauns" inserted, under the new right
        gadijumi.push_back(
            {vards(k.tabula, "take back"), k.veids, D::Jauns, [&c = c(), v, atpakal](const Lietotajs& l) {
                 KokaDzestIerakstu(c, l, v, atpakal, QString(), Darbiba::Jauns);
             }});
    }
    // the cards of the general list's trees that have no tree window
    const struct {
        const char* t;
        RakstitajaVeids veids;
    } kartes[] = {{"N_SERTIF", RakstitajaVeids::Sertifikati},
                  {"N_PAPILDGRUP3", RakstitajaVeids::PapildGrupas3}};
    for (const auto& [t, veids] : kartes) {
        const int r0 = ievietot(QString("INSERT INTO %1 (GNOS) VALUES ('Esošais')").arg(QLatin1String(t)));
        gadijumi.push_back({vards(t, "card edit"), veids, Darbiba::Labot,
                            [&c = c(), t = t, veids = veids, r0](const Lietotajs& l) {
                                KokaRinda r{{"GNOS", db::Value(QStringLiteral("Labotais"))}};
                                KokaRindaSaglabat(c, l, veids, QString::fromLatin1(t),
                                                  {QStringLiteral("GNOS")}, r, r0);
                            }});
        gadijumi.push_back({vards(t, "card new row"), veids, Darbiba::Jauns,
                            [&c = c(), t = t, veids = veids](const Lietotajs& l) {
                                KokaRinda r{{"GNOS", db::Value(QStringLiteral("Jaunais"))}};
                                KokaRindaSaglabat(c, l, veids, QString::fromLatin1(t),
                                                  {QStringLiteral("GNOS")}, r, 0);
                            }});
    }
    commit();
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), gadijumi);
    // ADMIN goes through: the rename and the move stand
    const KokaVeids agenti{.tabula = "N_AGENTS", .tiesibas = RakstitajaVeids::Agenti};
    const int x = rinda("N_AGENTS", "X"), y = rinda("N_AGENTS", "Y");
    KokaParsaukt(c(), d.LietotajaDati(), agenti, x, "X 2");
    KokaParvietot(c(), d.LietotajaDati(), agenti, x, y);
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_AGENTS WHERE GNOS = 'X 2'"), y);
}

// A row that is its own parent is put on the first level only for a user who may edit the tree.
TEST_F(KokuRakstisanasTiesibas, SelfParentedRowsAreRepairedOnlyForWhoMayEdit) {
    const KokaVeids v{.tabula = "N_DEPART", .tiesibas = RakstitajaVeids::Nodalas};
    const int pats = rinda("N_DEPART", "Pats");
    izpildit("UPDATE N_DEPART SET ISPARENT = ISN WHERE ISN = :I", {{"I", pats}});
    commit();
    Lietotajs skatitajs = testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("SKATITAJS"),
                                                 testlib::visasRakstitajuTiesibas("TFFF"));
    KokaLabotPasasVecakus(c(), skatitajs, v);
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_DEPART WHERE ISN = :I", {{"I", pats}}), pats);
    KokaLabotPasasVecakus(c(), d.LietotajaDati(), v);
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_DEPART WHERE ISN = :I", {{"I", pats}}), 0);
}

// The tree windows offer a command only where both the window's code and the right its write asks
// let it: a viewer, a user without rights and one with another tree's rights see them grey, ADMIN
// and the tree's own user do not.
TEST_F(KokuRakstisanasTiesibas, TreeWindowsGreyWhatTheirWritesRefuse) {
    const struct {
        const char* kas;
        std::function<TKlasifikatoraKoks*(TMainFormDati&)> izveidot;
    } logi[] = {{"TKlientuGrupSar", [](TMainFormDati& d) { return new TKlientuGrupSar(nullptr, d); }},
                {"TN_TIKLSSar", [](TMainFormDati& d) { return new TN_TIKLSSar(nullptr, d); }}};
    const struct {
        const char* vards;
        QString tiesibas;
        bool var;
    } lietotaji[] = {{"SKATITAJS", testlib::visasRakstitajuTiesibas("TFFF"), false},
                     {"SKATITAJS", QString(), false},
                     {"ADMIN", QString(), true},
                     {"VISS", testlib::visasRakstitajuTiesibas("TTTT"), true}};
    for (const auto& logs : logi) {
        for (const auto& l : lietotaji) {
            SCOPED_TRACE(std::string(logs.kas) + " " + l.vards + " " + l.tiesibas.left(20).toStdString());
            d.LietotajaVards = l.vards;
            d.LietotajaTiesibas = l.tiesibas;
            std::unique_ptr<TKlasifikatoraKoks> w(logs.izveidot(d));
            aktivizet(w.get());
            for (QPushButton* p : {w->btNew, w->btJaunsZemTekosa, w->btEdit, w->btDzest})
                EXPECT_EQ(p->isEnabled(), l.var) << p->objectName().toStdString();
        }
    }
    d.LietotajaVards = "ADMIN";
    d.LietotajaTiesibas.clear();
}
