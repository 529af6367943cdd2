#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

// The lookups of a name from outside: a row found is the same key for whoever asks, a viewer too, and
// writes nothing; a row to be made asks the new right of its own kind first, so a viewer and a user
// lacking that letter are refused in its words with nothing written, and ADMIN makes it.
class AtrastVaiIevietotTiesibas : public BibliotekasVide {
protected:
    const Lietotajs& admins() { return d.LietotajaDati(); }
};

namespace {

struct AtrastVaiIevietotGadijums {
    const char* kas;
    RakstitajaVeids veids;
    // the lookup of `vards` as `l` gives; `vards` is a name seeded before or a new one
    std::function<int(db::Connection&, const Lietotajs&, const QString& vards)> atrast;
    const char* tabula; // where the new row goes
};

int artikulaKey(db::Connection& c, const QString& artikuls) {
    return db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A"),
                           {{"A", artikuls}}, 0);
}

const std::vector<AtrastVaiIevietotGadijums>& gadijumi() {
    using V = RakstitajaVeids;
    static const std::vector<AtrastVaiIevietotGadijums> g = {
        {"goods group", V::PrecuGrupas,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return PrecuGrupaAtrastVaiIevietot(c, l, v, {}, {}, 0);
         },
         "N_PRGRUP"},
        // a new parent is made first: the question comes before it
        {"goods group under a new parent", V::PrecuGrupas,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return PrecuGrupaAtrastVaiIevietot(c, l, v, v + QStringLiteral(" vecāks"), {}, 0);
         },
         "N_PRGRUP"},
        {"goods group by its path", V::PrecuGrupas,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return PrecuGrupaAtrastVaiIevietot(c, l, v, v + QStringLiteral(" 2"), v + QStringLiteral(" 1"),
                                                4);
         },
         "N_PRGRUP"},
        {"first extra group", V::PapildGrupas1,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return PrecuGrupaAtrastVaiIevietot(c, l, v, {}, {}, 1);
         },
         "N_PAPILDGRUP1"},
        {"maker (third extra group)", V::PapildGrupas3,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return PrecuGrupaAtrastVaiIevietot(c, l, v, {}, {}, 3);
         },
         "N_PAPILDGRUP3"},
        {"certificate", V::Sertifikati,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return SertifikatsAtrastVaiIevietot(c, l, V::Sertifikati, Darbiba::Jauns, v,
                                                 QDate(3000, 12, 31));
         },
         "N_SERTIF"},
        // a received line's serial number asks the receiving right its import asked, not the certificates'
        {"certificate of a received line", V::Sanemsana,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return SertifikatsAtrastVaiIevietot(c, l, V::Sanemsana, Darbiba::Jauns, v, QDate());
         },
         "N_SERTIF"},
        // the client's bank is one the firm has: only the client is new
        {"supplier by registration number", V::Klienti,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return KlientsAtrastVaiIevietot(c, l, v, v.right(8), {}, {}, {}, QStringLiteral("HABALV22"), 1);
         },
         "N_KLIENT"},
        {"client by name", V::Klienti,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return KlientsPecNosaukuma(c, l, v, true);
         },
         "N_KLIENT"},
        {"buyer by name", V::Klienti,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return PircejsPecNosaukuma(c, l, v, false);
         },
         "N_KLIENT"},
        {"client group", V::KlientuGrupas,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return KlientuGrupaAtrastVaiIevietot(c, l, v);
         },
         "N_KLGRUP"},
        {"agent", V::Agenti,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return AgentsAtrastVaiIevietot(c, l, v);
         },
         "N_AGENTS"},
        {"vehicle", V::Masinas,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return MasinaAtrastVaiIevietot(c, l, v, QStringLiteral("Vadītājs"));
         },
         "N_MASINA"},
        {"bank by name and code", V::Bankas,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return BankaAtrastVaiIevietot(c, l, v, v.right(8));
         },
         "N_BANKA"},
        {"bank by code", V::Bankas,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             return BankaPecKodaVaiKonta(c, l, v.right(8), {});
         },
         "N_BANKA"},
        {"goods of an EDI line", V::Preces,
         [](db::Connection& c, const Lietotajs& l, const QString& v) {
             AtrastArtikulu(c, l, 21, v.right(20), {}, {}, v, QStringLiteral("gab"), {}, {}, {});
             return artikulaKey(c, v.right(20));
         },
         "N_KLPREC"},
    };
    return g;
}

int skaits(db::Connection& c, const char* tabula) {
    return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabula)));
}

} // namespace

TEST_F(AtrastVaiIevietotTiesibas, ANewRowAsksItsKindsNewRightAndAFoundOneAsksNothing) {
    ievietot(QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Swedbank AS', 'HABALV22')"));
    commit();
    const Lietotajs skatitajs = testlib::arTiesibam(admins(), testlib::visasRakstitajuTiesibas("TFFF"));
    std::vector<testlib::RakstisanasGadijums> atteiktas;
    int n = 0;
    for (const AtrastVaiIevietotGadijums& g : gadijumi()) {
        SCOPED_TRACE(g.kas);
        const QString kods = QStringLiteral("%1").arg(++n, 2, 10, QLatin1Char('0'));
        // ADMIN makes the row; the viewer then finds that same row and writes nothing
        const QString zinams = QStringLiteral("Zināms ZINAMS%1").arg(kods);
        const int bija = skaits(c(), g.tabula);
        const int k = g.atrast(c(), admins(), zinams);
        EXPECT_GT(k, 1);
        EXPECT_GT(skaits(c(), g.tabula), bija);
        const testlib::TabuluNospiedums pirms = testlib::nospiedums(c());
        try {
            EXPECT_EQ(g.atrast(c(), skatitajs, zinams), k);
        } catch (const TiesibuAtteikums& e) {
            ADD_FAILURE() << g.kas
                          << " asks a right to find a row the firm has: " << e.message().toStdString();
        }
        EXPECT_EQ(testlib::atskiribas(pirms, testlib::nospiedums(c())), QStringList());
        // a name the firm has not: each user of the kit's runs its own name
        atteiktas.push_back(
            {g.kas, g.veids, Darbiba::Jauns, [this, &g, kods, i = 0](const Lietotajs& l) mutable {
                 g.atrast(c(), l, QStringLiteral("Jauns JAUNS%1%2").arg(kods).arg(++i));
             }});
    }
    testlib::atteiktasRakstisanas(c(), admins(), atteiktas);
}

// A new client whose bank is new too asks both rights: the clients' first, then the banks', and a
// user the banks' right refuses leaves neither the client nor the bank.
TEST_F(AtrastVaiIevietotTiesibas, ANewClientWithANewBankAsksBothRights) {
    const auto jauns = [this](const Lietotajs& l) {
        return KlientsAtrastVaiIevietot(c(), l, QStringLiteral("Jauns SIA"), QStringLiteral("40009"), {}, {},
                                        QStringLiteral("LV12JAUN0000"), QStringLiteral("JAUNLV2X"), 1);
    };
    const testlib::TabuluNospiedums pirms = testlib::nospiedums(c());
    const Lietotajs bezBankam =
        testlib::arTiesibam(admins(), testlib::visasRakstitajuTiesibas().replace(QStringLiteral("05_TTTT"),
                                                                                 QStringLiteral("05_TTFT")));
    try {
        jauns(bezBankam);
        ADD_FAILURE() << "a new bank was made without the banks' new right";
    } catch (const TiesibuAtteikums& e) {
        EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Bankas, Darbiba::Jauns));
    }
    EXPECT_EQ(testlib::atskiribas(pirms, testlib::nospiedums(c())), QStringList());
    const int k = jauns(testlib::arTiesibam(admins(), testlib::visasRakstitajuTiesibas()));
    EXPECT_EQ(db::scalar<QString>(c(),
                                  QStringLiteral("SELECT B.KODS FROM N_KLIENT K JOIN N_BANKA B ON B.ISN = "
                                                 "K.ISBANKA WHERE K.ISN = :K"),
                                  {{"K", k}}),
              QStringLiteral("JAUNLV2X"));
}
