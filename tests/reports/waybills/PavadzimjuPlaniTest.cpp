/*
 * Checks how the database would run the period queries of the waybill reports, by looking at their
 * plans and not at their results. Each case pairs a function that yields the SQL with plan
 * fragments that must occur in it. Report forms are built and prepared to get at their query,
 * while two cases take the SQL straight from a function. One loop then asks for each plan, looks
 * for the fragments and refuses a full read of a document table.
 */
#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "reports/waybills/FaktoringaDati.h"
#include "reports/waybills/PrAgentuAtskBonusiForm.h"
#include "reports/waybills/PrAgentuAtskPiegadesVietasForm.h"
#include "reports/waybills/PrIzrPZRegZurnForm.h"
#include "reports/waybills/PrIzrPavIzverstForm.h"
#include "reports/waybills/PrIzrPavPaDienamForm.h"
#include "reports/waybills/PrIzrPavPaKlGrupamForm.h"
#include "reports/waybills/PrIzrPavSumApmHalvecForm.h"
#include "reports/waybills/PrIzrPavSumForm.h"
#include "reports/waybills/PrIzrPavValutaForm.h"
#include "reports/waybills/PrPavPrNorForms.h"
#include "reports/waybills/PrPrecSanDokForm.h"
#include "reports/waybills/PrRealizUnApmaksaPaPrecemForm.h"
#include "reports/waybills/PrRekinsNoPZForm.h"
#include "reports/waybills/SanIzrFailsDati.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>
#include <functional>

namespace {

// Returns a function, so a form is built only when its case runs and is gone once the SQL is
// returned. The connection is captured by reference and must outlive that function; the dates are
// copied.
template <class F> std::function<QString()> Vaicajums(db::Connection& c, const QDate& no, const QDate& lidz) {
    return [&c, no, lidz] {
        F f(c);
        f.UzstaditPeriodu(no, lidz);
        // Prepared first, as for a real run, so the query is read in the state the report leaves
        // it in.
        testlib::arSesiju(f).prepare();
        // Naming the base class calls its Vaicajums directly, even if a form has a member of the
        // same name.
        return f.TPrAtskaite::Vaicajums();
    };
}

// A settlement report's query with its lines valued at the goods cards' rates, for the warehouse.
template <class F>
std::function<QString()> NorekinaVaicajums(db::Connection& c, const QDate& no, const QDate& lidz,
                                           qint64 nodala) {
    return [&c, no, lidz, nodala] {
        F f(c);
        f.UzstaditPeriodu(no, lidz);
        // Set before prepare, like the conditions below, so that the query is read with the card
        // rates in force.
        f.PVNNoKartinas = true;
        // Decided at compile time: a form with a NodalasNoWhere member gets a condition for each
        // side of a transfer, any other the single NodaluWhere. The branch not taken is not
        // compiled for that form, so it may name members the form lacks.
        if constexpr (requires { f.NodalasNoWhere; }) {
            // The same department stands on both sides, so the plan is checked with both
            // conditions filled.
            f.NodalasNoWhere = db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::Equal, {nodala});
            f.NodalasUzWhere = db::Condition().add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {nodala});
        } else {
            f.NodaluWhere = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodala});
        }
        testlib::arSesiju(f).prepare();
        return f.TPrAtskaite::Vaicajums();
    };
}

// Every period query of the waybill registers drives from its documents' date index (the payments' for
// the register by payments) and reaches the lines by their document, never a whole table of documents,
// lines or payments.
TEST_F(PavadzimjuDatiTests, PeriodQueriesUseTheDateIndexes) {
    struct Gadijums {
        const char* nosaukums;
        std::function<QString()> vaicajums;
        // Fragments are matched as plain text. One with a closing bracket names the index in full;
        // one left open, such as O_PAVOUT INDEX (O_PAVOUT_DATUMS, also accepts a longer index name
        // or further indexes in the same bracket.
        QStringList indeksi;
    };
    db::Connection& c = z.conn();
    const QString pavout = QStringLiteral("O_PAVOUT INDEX (O_PAVOUT_DATUMS"),
                  prcout = QStringLiteral("O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"),
                  atgpav = QStringLiteral("O_ATGPAV INDEX (O_ATGPAV_DATUMS");
    // A plan shows a table under its alias when the query gives it one, hence the fragments that
    // begin with R: the index name in the bracket tells which document's lines are meant.
    const Gadijums gadijumi[] = {
        {"summārā", Vaicajums<TPrIzrPavSum>(c, marts1, marts31), {pavout, prcout}},
        {"bez iepirkuma cenas", Vaicajums<TPrIzrPavSum4>(c, marts1, marts31), {pavout, prcout}},
        {"ar 3. cenu", Vaicajums<TPrIzrPavSum3>(c, marts1, marts31), {pavout, prcout}},
        {"izvērstā", Vaicajums<TPrIzrPavIzverst>(c, marts1, marts31), {pavout, prcout}},
        {"pa dienām", Vaicajums<TPrIzrPavPaDienam>(c, marts1, marts31), {pavout, prcout, atgpav}},
        {"pa klientu grupām", Vaicajums<TPrIzrPavPaKlGrupam>(c, marts1, marts31), {pavout, prcout}},
        {"valūtā", Vaicajums<TPrIzrPavValuta>(c, marts1, marts31), {pavout, prcout}},
        {"reģistrācijas žurnāls", Vaicajums<TPrIzrPZRegZurn>(c, marts1, marts31), {pavout, atgpav}},
        {"apmaksas ar bonusiem",
         Vaicajums<TPrIzrPavSumApmHalvec>(c, marts1, marts31),
         {QStringLiteral("O_APMAKS INDEX (O_APMAKS_APMAKS_DAT"),
          QStringLiteral("O_APMPAV INDEX (O_APMPAV_ISAPMAKS)")}},
        {"par apmaksas veidiem", Vaicajums<TPrRealizUnApmaksaPaPrecem>(c, marts1, marts31), {pavout, prcout}},
        {"faktorings", [] { return FaktoringaSql(1); }, {pavout}},
        {"pavaddokumentu žurnāls",
         Vaicajums<TPrPrecSanDok>(c, marts1, marts31),
         {QStringLiteral("O_PAVADZ INDEX (O_PAVADZ_DAT_SANEM"), pavout,
          QStringLiteral("O_PARPAV INDEX (O_PARPAV_DATUMS"), atgpav,
          QStringLiteral("R INDEX (O_PRECE_ISPAVADZ)"), QStringLiteral("R INDEX (O_PRCOUT_ISPAVOUT)"),
          QStringLiteral("R INDEX (O_PARPRC_ISPARVPAV)"), QStringLiteral("R INDEX (O_ATGPRC_ISATGPAV)")}},
        {"piegādes vietas",
         Vaicajums<TPrAgentuAtskPiegadesVietas>(c, marts1, marts31),
         {pavout, QStringLiteral("R INDEX (O_PRCOUT_ISPAVOUT)")}},
        {"norēķins: saņemtās",
         NorekinaVaicajums<TPrPavPrNorSanemts>(c, marts1, marts31, nodala),
         {QStringLiteral("O_PAVADZ INDEX (O_PAVADZ_DAT_SANEM"),
          QStringLiteral("O_PRECE INDEX (O_PRECE_ISPAVADZ)")}},
        {"norēķins: izrakstītās",
         NorekinaVaicajums<TPrPavPrNorIzrakstisana>(c, marts1, marts31, nodala),
         {pavout, prcout}},
        {"norēķins: pārvietotās",
         NorekinaVaicajums<TPrPavPrNorParvietots>(c, marts1, marts31, nodala),
         {QStringLiteral("O_PARPAV INDEX (O_PARPAV_DATUMS")}},
        {"norēķins: atgrieztās",
         NorekinaVaicajums<TPrPavPrNorAtgriezsana>(c, marts1, marts31, nodala),
         {QStringLiteral("O_ATGPAV INDEX (O_ATGPAV_")}},
        {"norēķins: pārcenošana",
         NorekinaVaicajums<TPrPavPrNorParcenosana>(c, marts1, marts31, nodala),
         {QStringLiteral("O_PARCPV INDEX (O_PARCPV")}},
        {"aģentu bonusi", Vaicajums<TPrAgentuAtskBonusi>(c, marts1, marts31), {pavout}},
        {"aģentu bonusi no precēm",
         Vaicajums<TPrAgentuAtskBonusiZovade>(c, marts1, marts31),
         {pavout, prcout}},
        {"rēķini par pavadzīmēm", Vaicajums<TPrRekinsNoPZ>(c, marts1, marts31), {pavout}},
        {"izrakstītie rēķini",
         Vaicajums<TPrIzrRekini>(c, marts1, marts31),
         {QStringLiteral("O_MAKSDOK INDEX (O_MAKSDOK_FLAG_DATUMS)")}},
        {"teksta fails",
         [] {
             // The parameters are filled along with the SQL but dropped here, since the plan is
             // read from the text alone.
             db::Params p;
             return SanIzrSql(SanIzrPieprasijums{}, p);
         },
         {QStringLiteral("O_PAVADZ INDEX (O_PAVADZ_DAT_SANEM"), pavout, atgpav,
          QStringLiteral("O_PRECE INDEX (O_PRECE_ISPAVADZ)"), prcout,
          QStringLiteral("O_ATGPRC INDEX (O_ATGPRC_ISATGPAV)")}},
    };
    // Matches a table whose name begins with O_ and which is read from end to end, as in O_PAVOUT
    // NATURAL. Tables with another prefix, such as N_KLIENT, may be read whole.
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Only here is the form built and prepared, under the trace that names the case in a
        // failure.
        const QString sql = g.vaicajums();
        // An empty query has no plan to look at, so this ends the whole test; the checks below
        // only record a failure and let the remaining cases run.
        ASSERT_FALSE(sql.isEmpty());
        EXPECT_TRUE(sql.contains(QStringLiteral("ORDER BY"))) << sql.toStdString();
        db::Query q(c, sql);
        // The query is neither given values nor opened, so no rows are fetched and the check does
        // not depend on the data in the period.
        const QString plans = q.plan();
        for (const QString& i : g.indeksi)
            EXPECT_TRUE(plans.contains(i)) << i.toStdString() << "\n" << plans.toStdString();
        // Needed beside the fragments: a query joined from several parts can use the expected
        // index in one part and still read the whole table in another.
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
    }
}

} // namespace
