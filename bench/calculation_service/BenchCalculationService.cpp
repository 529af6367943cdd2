// The calculation service's writing kinds on a copy of the report data set (bench_reportdata): sale
// prices from the newest receipts, payments re-linked and waybills' paid sums recounted, and the euro
// rounding correction, each beside bare SQL reading and writing the same rows in one statement per
// step; and its consistency checks (the six together, the article check alone), each beside bare SQL
// reading its queries' rows. The copy is made first, so the kept data set is never written.
// bench_calculation_service [database]
#include "../reportdata/ReportData.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "service/aprekini/AprekinuServiss.h"
#include "service/aprekini/NeatbilstibuAtskaites.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The repeat count handed to laiki in each comparison below, so both sides of a row get the same
// number.
constexpr int reizes = 3;

// Runs one kind's steps in a single transaction of its own, so a later statement sees what an
// earlier one wrote: the paid sums are recounted from the links just made. The prefix test is
// case-sensitive and looks at the first characters, so a query in these lists must start with
// SELECT exactly, or it goes to executeImmediate and its rows are not read.
void bare(db::Connection& c, const QStringList& sql) {
    const auto tr = c.newTransaction();
    for (const QString& s : sql) {
        if (!s.startsWith(QLatin1String("SELECT"))) {
            c.executeImmediate(s, tr.get());
            continue;
        }
        // the waybills each correction would then go through
        db::Query q(c, s, tr.get());
        // Fetching to the end and reading the first column makes the client's reading part of the
        // bare side's work.
        for (q.open(); !q.eof(); q.next())
            q.field(0).asInt();
    }
    // Reached only when no step has thrown. The changes then stay in the copy, and the next repeat
    // or kind starts from them.
    tr->commit();
}

// The newest receipt is chosen by date, then by the higher waybill key, then by the higher line
// key: of waybills 10 and 12 on the same day, 12 gives the price. The outer EXISTS leaves goods
// never received alone; without it the subquery would yield NULL and wipe their PARDCENA1.
const QStringList kCenas{QStringLiteral(
    "UPDATE N_KLPREC K SET PARDCENA1 = (SELECT FIRST 1 ROUND_MONEY(R.PARD_CENA) FROM O_PRECE R JOIN O_PAVADZ "
    "P "
    "ON P.ISN = R.ISPAVADZ WHERE R.ISPRECE = K.ISN ORDER BY P.DAT_SANEM DESC, P.ISN DESC, R.ISN DESC) WHERE "
    "EXISTS (SELECT 1 FROM O_PRECE R WHERE R.ISPRECE = K.ISN)")};

// The order matters: links first, then the sums that depend on them. SANEM_IZR = 1 looks among
// O_PAVADZ, any other value or NULL among O_PAVOUT; the lowest matching key wins, and 0 keeps a
// payment unlinked. The recounts test SANEM_IZR again because a key alone does not tell the table:
// ISPAVADZ = 7 with SANEM_IZR = 1 counts for O_PAVADZ 7, not O_PAVOUT 7. A waybill with no
// matching payments gets 0 instead of NULL.
const QStringList kApmaksas{
    QStringLiteral(
        "UPDATE O_APMPAV A SET ISPAVADZ = COALESCE((SELECT FIRST 1 P.ISN FROM O_APMAKS M JOIN O_PAVADZ P "
        "ON P.ISKLIENT = M.ISKLIENT AND P.NR_PAVADZ = A.NR_PAVADZ AND P.DAT_SANEM = A.DAT_PAVADZ WHERE "
        "M.ISN = A.ISAPMAKS AND M.SANEM_IZR = 1 ORDER BY P.ISN), (SELECT FIRST 1 P.ISN FROM O_APMAKS M "
        "JOIN O_PAVOUT P ON P.ISKLIENT = M.ISKLIENT AND P.NR_PAVADZ = A.NR_PAVADZ AND P.DATUMS = "
        "A.DAT_PAVADZ WHERE M.ISN = A.ISAPMAKS AND M.SANEM_IZR IS DISTINCT FROM 1 ORDER BY P.ISN), 0) "
        "WHERE A.ISPAVADZ = 0 AND A.NR_PAVADZ <> '*******' AND A.PASUTIJUMS IS DISTINCT FROM 'T'"),
    QStringLiteral(
        "UPDATE O_PAVOUT W SET APMAKS_SUM = COALESCE((SELECT ROUND_MONEY(SUM(A.SUMMA)) FROM O_APMPAV A JOIN "
        "O_APMAKS M ON M.ISN = A.ISAPMAKS WHERE A.ISPAVADZ = W.ISN AND M.ISKLIENT = W.ISKLIENT AND "
        "M.SANEM_IZR IS DISTINCT FROM 1 AND A.NR_PAVADZ <> '*******' AND A.PASUTIJUMS IS DISTINCT FROM "
        "'T'), 0)"),
    QStringLiteral(
        "UPDATE O_PAVADZ W SET APMAKS_SUM = COALESCE((SELECT ROUND_MONEY(SUM(A.SUMMA)) FROM O_APMPAV A JOIN "
        "O_APMAKS M ON M.ISN = A.ISAPMAKS WHERE A.ISPAVADZ = W.ISN AND M.ISKLIENT = W.ISKLIENT AND "
        "M.SANEM_IZR = 1 AND A.NR_PAVADZ <> '*******' AND A.PASUTIJUMS IS DISTINCT FROM 'T'), 0)")};

const QStringList kEur{
    QStringLiteral("UPDATE O_PRECE SET VAL_KURSS = 1 WHERE VALUTA = 'EUR' OR VALUTA IS NULL OR VALUTA = ''"),
    QStringLiteral("UPDATE O_PAVADZ SET APMAKS_SUM = ROUND_MONEY(APMAKS_SUM) WHERE APMAKS_SUM <> "
                   "ROUND_MONEY(APMAKS_SUM)"),
    QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = ROUND_MONEY(APMAKS_SUM) WHERE APMAKS_SUM <> "
                   "ROUND_MONEY(APMAKS_SUM)"),
    QStringLiteral("UPDATE O_APMPAV SET SUMMA = ROUND_MONEY(SUMMA) WHERE SUMMA <> ROUND_MONEY(SUMMA)"),
    QStringLiteral(
        "UPDATE O_APMAKS M SET APMAKS_SUM = (SELECT ROUND_MONEY(SUM(A.SUMMA)) FROM O_APMPAV A WHERE "
        "A.ISAPMAKS = M.ISN) WHERE ABS((SELECT SUM(A.SUMMA) FROM O_APMPAV A WHERE A.ISAPMAKS = M.ISN) - "
        "M.APMAKS_SUM) > 0.005 AND ABS((SELECT SUM(A.SUMMA) FROM O_APMPAV A WHERE A.ISAPMAKS = M.ISN) - "
        "M.APMAKS_SUM) < 0.025"),
    QStringLiteral(
        "SELECT COUNT(*) FROM O_PAVOUT WHERE ABS(KOPSUMMA - APMAKS_SUM) > 0.005 AND ABS(KOPSUMMA - "
        "APMAKS_SUM) < 0.025"),
    QStringLiteral(
        "SELECT COUNT(*) FROM O_PAVADZ WHERE ABS(KOPSUMMA - APMAKS_SUM) > 0.005 AND ABS(KOPSUMMA - "
        "APMAKS_SUM) < 0.025")};

// Every row of the queries, every column read, as a report's run reads them.
void lasit(db::Connection& c, const QStringList& vaicajumi) {
    for (const QString& sql : vaicajumi) {
        db::Query q(c, sql);
        // Reading each column as text puts the conversion of every value into the bare side's
        // time.
        for (q.open(); !q.eof(); q.next())
            for (int i = 0; i < q.fieldCount(); ++i)
                q.field(i).asString();
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // the kinds write: they work on a copy of the kept data set
        QTemporaryDir mape;
        // The copy lives in the temporary directory, which is declared before the data module and
        // so outlives it: the database is let go before its folder is removed.
        const QString kopija = mape.filePath(QStringLiteral("calculation.fdb"));
        const QString avots = atskaisuDati::cels(argc, argv);
        if (QFile::exists(avots)) QFile::copy(avots, kopija);
        // This buffer must outlive args, which holds only a pointer into it.
        QByteArray cels = kopija.toLocal8Bit();
        // Stands in for the command line, so that atvert is given the copy's path and not the one
        // the user passed.
        char* args[] = {argv[0], cels.data()};
        auto dm = atskaisuDati::atvert(2, args);
        db::Connection& c = dm->c();
        const QString lietotajs = QStringLiteral("BENCH");
        // the calculation service's own right, as its window's clerk holds it
        const Lietotajs serviss{.LietotajaVards = lietotajs, .LietotajaTiesibas = QStringLiteral("35_TTTT")};
        // Compares one writing kind with its bare statements and prints the row. Each side opens
        // its transaction inside the timed callback, so both carry that cost, and every repeat of
        // the service's side gets a fresh one.
        const auto gajiens = [&](const char* nosaukums, const std::function<void(db::Transaction&)>& musu,
                                 const QStringList& sql) {
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    const auto tr = c.newTransaction();
                    musu(*tr);
                },
                [&] { bare(c, sql); });
            atskaisuDati::rinda("calculation_service", nosaukums, l);
        };
        // Each kind runs only if ietvert accepts its key. They share one copy, so a kind meets the
        // data as those before it left them.
        if (ietvert("prices"))
            gajiens(
                "sale prices from the newest receipts",
                [&](db::Transaction& tr) { ParnestCenasNoPavadzimem(c, tr, {}, ui::noProgress(), serviss); },
                kCenas);
        if (ietvert("payments"))
            gajiens(
                "payments re-linked, paid sums recounted",
                [&](db::Transaction& tr) { ParliktApmaksas(c, tr, {}, ui::noProgress(), serviss); },
                kApmaksas);
        if (ietvert("euro"))
            gajiens(
                "euro rounding correction",
                [&](db::Transaction& tr) { ApmaksuEURKorekcija(c, tr, ui::noProgress(), serviss); }, kEur);
        // The checks come after the writing kinds and read the copy in the state those have left.
        if (ietvert("reports")) {
            const auto formas = NeatbilstibuFormas(c);
            // Holds plain pointers to the reports inside formas, so formas must stay alive while
            // kopa is used.
            rep::Composite kopa;
            QStringList vaicajumi;
            for (const auto& f : formas) {
                kopa.reports.push_back(&f->QuickRep1);
                // The bare side takes its SQL from the forms themselves, so it follows when a
                // form's query changes.
                vaicajumi << f->Vaicajums();
            }
            atskaisuDati::rinda("calculation_service", "the six consistency checks together",
                                laiki(
                                    reizes, [&] { kopa.prepare(); }, [&] { lasit(c, vaicajumi); }));
            TPrArtikuluParbaude artikuli(c);
            atskaisuDati::rinda("calculation_service", "the article check",
                                laiki(
                                    reizes, [&] { artikuli.QuickRep1.prepare(); },
                                    [&] { lasit(c, {artikuli.Vaicajums()}); }));
        }
    });
}
