/*
 * Runs header, card and payment writes on a test database under several users and checks who is
 * refused. Both tests are tables: a row holds a rights kind and lambdas that make and delete, or
 * save, one record, and one loop drives the rows. For each row the loop first gives the write to
 * atteikts, which tries it under restricted users and compares fingerprints of the tables, and
 * then runs the same write as the fixture's own user. In the delete test this order is needed,
 * because the refused attempts work on the row that the last call removes.
 */
#include "Klasifikatori/klasifikators/ValutasDati.h"
#include "Klasifikatori/klienti/KlientuSarakstsDati.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecuGrupasMainas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/atgriezsana/AtgrGalva.h"
#include "documents/atlikumi/AktaDati.h"
#include "documents/izrakstisana/operacijas/IzrakstDzesana.h"
#include "documents/parcenosana/ParcenosanaDati.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "documents/pasutijumi/PasutGalva.h"
#include "documents/sanemsana/PavadzDati.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

// The data modules' header and card saves and deletes, called as a clerk's window, an import or a
// job would call them: a viewer, and a user whose letters lack the one the write needs, are refused
// with the kind's words and nothing is written; ADMIN writes.
class RakstitajuIeejas : public BibliotekasVide {
protected:
    // Makes the records that the table rows below point to by key. The lambdas read these fields
    // through the fixture, so the keys must be set before a test body runs.
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Two departments, because the transfer cases need a different one on each side; the other
        // documents use n alone.
        n = nodala();
        n2 = nodala();
        p = prece(QStringLiteral("A-1"));
        k = ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Klients', "
                           "'K1', 'T', 'T')"));
        commit();
    }
    // Refused for both users, and not a row of the database changed.
    void atteikts(RakstitajaVeids veids, Darbiba darbiba, const QStringList& burti,
                  const std::function<void(const Lietotajs&)>& rakstit) {
        // The rights text is the kind's code, an underscore and the letters: code 12 with TFFF
        // gives 12_TFFF. It holds this one code, so no other right in it can account for a write
        // that gets through.
        const QString kods = RakstitajaTiesibasPec(veids).kods;
        for (const QString& b : burti) {
            SCOPED_TRACE(b.toStdString());
            // Taken anew for each set of letters, so a changed row is reported under the letters
            // that changed it.
            const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
            try {
                rakstit(testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("LIETOTAJS"),
                                               kods + QLatin1Char('_') + b));
                // Reached only when the write returns without throwing. The failure is not fatal,
                // so the tables are still compared and the report also shows what was written.
                ADD_FAILURE() << "the write was let through";
            } catch (const TiesibuAtteikums& e) {
                // The expected words are built from the kind and the action, so a refusal given
                // for another kind or another action fails here as well.
                EXPECT_EQ(e.message(), AtteikumaZina(veids, darbiba));
            }
            // An empty list means that no difference was found. The comparison runs after a
            // refusal and also after a write that got through.
            EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        }
    }
    // A table name cannot be a bound parameter, so it is put into the text and must come from the
    // test's own table; the key is bound. The count is 1 while the row stands and 0 once it is
    // deleted.
    int rindas(const QString& tabula, int isn) {
        return int(
            skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = :I").arg(tabula), {{"I", isn}}));
    }
    int n = 0, n2 = 0, p = 0, k = 0;
};

// Each register's header delete and each card's delete: a viewer and a user who may edit and add but
// not delete are refused; ADMIN deletes the row.
TEST_F(RakstitajuIeejas, HeaderAndCardDeletesRefuseWhomTheirRightDoesNotLetDelete) {
    const QDate diena(2024, 3, 10);
    // One row of the table: izveidot inserts a record and returns its key, dzest deletes that key
    // as the given user, and tabula is where the row is counted. The lambdas capture by reference,
    // so they must not outlive the test body.
    struct Gadijums {
        const char* nosaukums;
        RakstitajaVeids veids;
        QString tabula;
        std::function<int()> izveidot;
        std::function<void(const Lietotajs&, int)> dzest;
    };
    const std::vector<Gadijums> gadijumi = {
        {"receiving", RakstitajaVeids::Sanemsana, QStringLiteral("O_PAVADZ"),
         [&] {
             return ievietot(
                 QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, "
                                ":D, 'F')"),
                 {{"N", n}, {"D", diena}});
         },
         [&](const Lietotajs& l, int isn) { DzestGalvu(c(), l, isn); }},
        {"sales", RakstitajaVeids::Izrakstisana, QStringLiteral("O_PAVOUT"),
         [&] {
             return ievietot(
                 QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ) VALUES (:N, :D, 'F')"),
                 {{"N", n}, {"D", diena}});
         },
         [&](const Lietotajs& l, int isn) {
             // This delete takes d and has no parameter for a user, so the user of the attempt
             // goes to kaLietotajs together with d. The returns, orders, goods and goods group
             // rows do the same; the others pass the user straight to the delete.
             testlib::kaLietotajs(d, l, [&] { DzestPavadzimes(c(), d, {isn}, [](const QString&) {}); });
         }},
        {"transfers", RakstitajaVeids::Parvietosana, QStringLiteral("O_PARPAV"),
         [&] {
             return ievietot(
                 QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NELEGALIZ) "
                                "VALUES (:A, :B, :D, 'F')"),
                 {{"A", n}, {"B", n2}, {"D", diena}});
         },
         [&](const Lietotajs& l, int isn) { ParvDzestGalvu(c(), l, isn); }},
        {"returns", RakstitajaVeids::Atgriezsana, QStringLiteral("O_ATGPAV"),
         [&] {
             return ievietot(
                 QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, FROM_WHAT, DATUMS, NELEGALIZ) VALUES "
                                "(:N, 1, :D, 'F')"),
                 {{"N", n}, {"D", diena}});
         },
         [&](const Lietotajs& l, int isn) { testlib::kaLietotajs(d, l, [&] { AtgrDzest(d, c(), isn); }); }},
        {"repricing", RakstitajaVeids::Parcenosana, QStringLiteral("O_PARCPV"),
         [&] {
             return ievietot(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS) VALUES (:N, :D)"),
                             {{"N", n}, {"D", diena}});
         },
         [&](const Lietotajs& l, int isn) { DzestAktu(c(), l, isn); }},
        {"stock-taking", RakstitajaVeids::Inventarizacija, QStringLiteral("O_PRATL_PAV"),
         [&] {
             return ievietot(
                 QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR) VALUES (:N, :D, 'F')"),
                 {{"N", n}, {"D", diena}});
         },
         [&](const Lietotajs& l, int isn) { atlikumi::DzestGalvu(c(), l, isn); }},
        {"orders", RakstitajaVeids::Pasutijumi, QStringLiteral("O_PASPAV"),
         [&] {
             return ievietot(
                 QStringLiteral("INSERT INTO O_PASPAV (ISKLIENT, ISNODALA, DATUMS, NELEGALIZ) VALUES "
                                "(:K, :N, :D, 'F')"),
                 {{"K", k}, {"N", n}, {"D", diena}});
         },
         [&](const Lietotajs& l, int isn) { testlib::kaLietotajs(d, l, [&] { PasutDzest(d, c(), isn); }); }},
        {"payments", RakstitajaVeids::Apmaksas, QStringLiteral("O_APMAKS"),
         [&] {
             return ievietot(QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA) VALUES (:K, :N)"),
                             {{"K", k}, {"N", n}});
         },
         [&](const Lietotajs& l, int isn) { DzestApmaksu(c(), l, isn); }},
        {"goods", RakstitajaVeids::Preces, QStringLiteral("N_KLPREC"),
         [&] { return prece(QStringLiteral("D-1")); },
         [&](const Lietotajs& l, int isn) { testlib::kaLietotajs(d, l, [&] { DzestPreci(d, c(), isn); }); }},
        {"clients", RakstitajaVeids::Klienti, QStringLiteral("N_KLIENT"),
         [&] {
             // A client of its own and not k, since k is used by the order and payment rows and
             // this row is deleted at the end of its case.
             return ievietot(
                 QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Dzēšamais', 'D1')"));
         },
         [&](const Lietotajs& l, int isn) { DzestKlientu(c(), l, isn, QStringLiteral("Dzēšamais")); }},
        {"goods group", RakstitajaVeids::PrecuGrupas, QStringLiteral("N_PRGRUP"),
         [&] { return ievietot(QStringLiteral("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dārzs')")); },
         [&](const Lietotajs& l, int isn) {
             // This delete wants the name beside the key, so the text repeats the one inserted
             // just above.
             testlib::kaLietotajs(d, l, [&] { DzestPrGrupu(d, c(), isn, QStringLiteral("Dārzs")); });
         }},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Made with plain SQL or the fixture's helper and not through the entry points under test,
        // so the rights being tried play no part in the preparation.
        const int isn = g.izveidot();
        // Without a key the checks below would count nothing. The assertion is fatal and ends the
        // whole test, not just this row of the table.
        ASSERT_GT(isn, 0);
        // Committed before the attempts: if a refused delete rolled its transaction back, an
        // uncommitted row would vanish with it and look deleted.
        commit();
        // The fourth letter is the one for deleting. TFFF has only the first, and TTTF has all the
        // others, which shows that no other letter stands in for it.
        atteikts(g.veids, Darbiba::Dzest, {QStringLiteral("TFFF"), QStringLiteral("TTTF")},
                 [&](const Lietotajs& l) { g.dzest(l, isn); });
        EXPECT_EQ(rindas(g.tabula, isn), 1);
        // The same lambda with the same key now has to succeed. This shows that the refusals came
        // from the user's rights and not from a delete that cannot work on this row.
        g.dzest(d.LietotajaDati(), isn);
        EXPECT_EQ(rindas(g.tabula, isn), 0) << "ADMIN's delete left the row";
        // Closes this case's delete before the next row is made and new fingerprints are taken.
        commit();
    }
}

// A new header or payment through the entry points that take plain values: a viewer and a user who
// may edit but not add are refused, ADMIN saves.
TEST_F(RakstitajuIeejas, NewHeadersRefuseWhomTheirRightDoesNotLetAdd) {
    const QDate diena(2024, 3, 10);
    // Each saglabat fills a new structure on every call and returns the key of the saved record.
    // Nothing that a refused attempt put into its structure can reach the next one.
    struct Gadijums {
        const char* nosaukums;
        RakstitajaVeids veids;
        std::function<int(const Lietotajs&)> saglabat;
    };
    const std::vector<Gadijums> gadijumi = {
        {"transfers", RakstitajaVeids::Parvietosana,
         [&](const Lietotajs& l) {
             ParvGalva g;
             g.Datums = diena;
             g.NodalaNo = n;
             g.NodalaUz = n2;
             g.Numurs = QStringLiteral("P-1");
             // The last argument answers Paturet by itself, so the case needs nobody to choose a
             // number. The key is not taken from a return value here but read from g after the
             // save.
             ParvSaglabatGalvu(c(), l, g, {}, [] { return PZNumuraIzvele::Paturet; });
             return g.Isn;
         }},
        {"repricing", RakstitajaVeids::Parcenosana,
         [&](const Lietotajs& l) {
             ParcenGalva g;
             // One chained assignment sets all five dates, so both from-to pairs are spans of a
             // single day and none is left unset.
             g.DATUMS = g.AKCIJA_NO = g.AKCIJA_LIDZ = g.AKCIJA_IEPC_NO = g.AKCIJA_IEPC_LIDZ = diena;
             g.NR_PAVADZ = QStringLiteral("7");
             g.ISNODALA = n;
             return SaglabatGalvu(c(), g, l);
         }},
        {"stock-taking", RakstitajaVeids::Inventarizacija,
         [&](const Lietotajs& l) {
             atlikumi::AktaGalva g;
             g.nodala = n;
             g.datums = diena;
             g.nr = QStringLiteral("41");
             return atlikumi::SaglabatGalvu(c(), l, g, std::nullopt, {}, false);
         }},
        {"payments", RakstitajaVeids::Apmaksas,
         [&](const Lietotajs& l) {
             Apmaksa a;
             a.klients = k;
             a.nodala = n;
             a.veids = 1;
             a.puse = 2;
             a.datums = diena;
             a.dok = QStringLiteral("B1");
             a.summa = 5;
             return SaglabatJaunuApmaksu(c(), l, a, SaglabasRezims::Avanss, {}, false, ParaduOpcijas());
         }},
        {"currency rate", RakstitajaVeids::Valutas,
         [&](const Lietotajs& l) {
             ValutasKurss v;
             v.inos = QStringLiteral("USD");
             v.konvUz = QStringLiteral("EUR");
             v.kurss = 1.08;
             v.datums = diena;
             // The data object is made just for this call, on the fixture's connection. Its result
             // is converted to int to fit the signature that all rows share.
             return int(TValutasDati(c()).Saglabat(v, l));
         }},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // The third letter is the one for adding. In TTFT it alone is off, so neither the edit nor
        // the delete letter may let a new record through. The returned key is dropped, since these
        // calls are expected to throw.
        atteikts(g.veids, Darbiba::Jauns, {QStringLiteral("TFFF"), QStringLiteral("TTFT")},
                 [&](const Lietotajs& l) { g.saglabat(l); });
        // A key above zero is the sign of a saved record for every row, whether the save returned
        // it or put it into the header.
        EXPECT_GT(g.saglabat(d.LietotajaDati()), 0);
        commit();
    }
}
