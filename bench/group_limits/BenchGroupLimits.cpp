// The goods-group limit reports and the sales and illiquid goods reports by department on the
// report data set, with its goods spread over 500 groups under 25 parents (each with a limit in
// every department) and its stock-taking acts in every department: the limits report from the
// optimised act of 31.12.2022 and per goods item, the limits by department, sales and balances
// over ten departments and illiquid goods, for 2023, each prepared beside the bare SQL reading the
// same rows, in one run (best and median of three rounds).
// bench_group_limits [database [name part]]: a copy of the report data set of its own
// (ZOVADE_REPORTDATA_SCALE), built when missing, since it regroups the goods.
#include "../reportdata/ReportData.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"
#include "reports/stock/PrPrecuGrupuLimitiForm.h"
#include "sesija/Vaicajumi.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace atskaisuDati;

constexpr int grupas500 = 500, vecaki = 25, pirmaGrupa500 = 5000;

void rinda(const char* nosaukums, const AbuLaiki& l) {
    atskaisuDati::rinda("group_limits", nosaukums, l);
}

// The groups and their limits once per data set; current stock when it was never built.
void sagatavot(db::Connection& c, TMainFormDati& sesija) {
    if (db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE ISN >= %1").arg(pirmaGrupa500)) == 0) {
        QString limiti;
        for (int n = 0; n < nodalas; ++n)
            limiti += QStringLiteral("%1,%2|").arg(pirmaNodala + n).arg(500 + n * 10);
        izpildit(
            c, QStringLiteral("UPDATE OR INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD) VALUES (1, 'Visas', '0') "
                              "MATCHING (ISN)"));
        izpildit(c, QStringLiteral(
                        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                        "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD, MAX_ATLIKUMS) VALUES (%2 + "
                        ":I, IIF(:I < %3, 0, %2 + MOD(:I, %3)), 'Grupa ' || :I, 'L' || (%2 + :I), "
                        "'%4'); I = I + 1; END END")
                        .arg(grupas500)
                        .arg(pirmaGrupa500)
                        .arg(vecaki)
                        .arg(limiti));
        izpildit(c, QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 + MOD(ISN, %2)")
                        .arg(pirmaGrupa500)
                        .arg(grupas500));
    }
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")) == 0) {
        db::SaveScope atlikumi(c);
        PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
        atlikumi.commit();
    }
}

// Reads every row of a statement with its parameters, those the text names.
void lasit(db::Connection& c, const QString& sql, const std::vector<std::pair<const char*, db::Value>>& p) {
    db::Query q(c, sql);
    for (const auto& [n, v] : p)
        if (sql.contains(QLatin1Char(':') + QLatin1String(n))) q.setParam(QString::fromLatin1(n), v);
    int rindas = 0;
    for (q.open(); !q.eof(); q.next())
        ++rindas;
    (void)rindas;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        QByteArray kelis =
            argc > 1 ? QByteArray(argv[1])
                     : (QFileInfo(cels(1, argv)).path() + QStringLiteral("/grouplimits.fdb")).toLocal8Bit();
        char* args[] = {argv[0], kelis.data()};
        std::unique_ptr<BenchDataModule> dm = atvert(2, args);
        db::Connection& c = dm->c();
        dm->d.LietotajaVards = QStringLiteral("ADMIN");
        dm->d.NERADITIEPCENU = false;
        sagatavot(c, dm->d);
        QTemporaryDir izvade;
        DokumentuIzvade::AtskaisuKatalogs = izvade.path();
        ui::ScriptedMessages zinas;
        const QDate no(2023, 1, 1), lidz(2023, 12, 31);
        const std::vector<std::pair<const char*, db::Value>> parametri{
            {"DATNO", QDateTime(no, QTime(0, 0))},
            {"DATLIDZ", QDateTime(lidz, QTime(0, 0))},
            {"DATPEC", QDateTime(lidz.addDays(1), QTime(0, 0))},
            {"PEDATLDAT", QDateTime(QDate(2022, 12, 31), QTime(0, 0))},
            {"SENS", QDateTime(QDate(1800, 1, 1), QTime(0, 0))}};
        constexpr int reizes = 3;
        BenchAtlase(argc, argv);
        auto forma = [&](auto* f, const db::Condition& n) {
            f->UzstaditPeriodu(no, lidz);
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
            return f;
        };

        TPrPrecuGrupuLimiti* gl = forma(new TPrPrecuGrupuLimiti(c), nodalasNo(nodalas));
        for (const ui::Btn atbilde : {ui::Yes, ui::No}) {
            if (!ietvert(atbilde == ui::Yes ? "limits from the act of 31.12.2022" : "limits per goods item"))
                continue;
            const auto atbildet = [&] { zinas.answers.assign(1, atbilde); };
            atbildet();
            gl->QuickRep1.prepare();
            const QString sql = gl->Vaicajums();
            rinda(atbilde == ui::Yes ? "limits from the act of 31.12.2022" : "limits per goods item",
                  laiki(
                      reizes,
                      [&] {
                          atbildet();
                          gl->QuickRep1.prepare();
                      },
                      [&] {
                          lasit(c, QStringLiteral("SELECT ISN, MAX_ATLIKUMS FROM N_PRGRUP"), {});
                          lasit(c, sql, parametri);
                      }));
        }

        TPrPrecuGrLimitiNodalas* gn = forma(new TPrPrecuGrLimitiNodalas(c), nodalasNo(nodalas));
        if (ietvert("limits by department")) {
            gn->QuickRep1.prepare();
            rinda("limits by department",
                  laiki(
                      reizes, [&] { gn->QuickRep1.prepare(); },
                      [&] {
                          lasit(c, gn->Vaicajums(), parametri);
                          lasit(c, QStringLiteral("SELECT ISN, MAX_ATLIKUMS FROM N_PRGRUP"), {});
                          lasit(c,
                                QStringLiteral(
                                    "SELECT K.ISPRGRUPA, T.ISNODALA, T.ISPRECE, SUM(T.ATLIKUMS) FROM "
                                    "O_TEKATLIK T JOIN N_KLPREC K ON T.ISPRECE = K.ISN GROUP BY 1, 2, 3"),
                                {});
                          lasit(c,
                                QStringLiteral(
                                    "SELECT L.ISPRECE, H.ISNODALA, L.CENA FROM O_PRECE L JOIN O_PAVADZ H "
                                    "ON H.ISN = L.ISPAVADZ WHERE L.CENA > 0 ORDER BY L.ISPRECE, "
                                    "H.DAT_PAVADZ"),
                                {});
                      }));
        }

        TPrAtlikumiUnRealizPaNodalam* ar = forma(new TPrAtlikumiUnRealizPaNodalam(c), nodalasNo(10));
        if (ietvert("sales and balances, ten departments")) {
            ar->QuickRep1.prepare();
            rinda("sales and balances, ten departments",
                  laiki(
                      reizes, [&] { ar->QuickRep1.prepare(); },
                      [&] {
                          lasit(c, ar->Vaicajums(), parametri);
                          lasit(c,
                                QStringLiteral(
                                    "SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM "
                                    "ATLIKUMUSARAKSTS(:DATLIDZ, 0) WHERE ISNODALA IN (%1) GROUP BY 1, 2")
                                    .arg(sarakstsNo(10)),
                                parametri);
                          lasit(c,
                                QStringLiteral(
                                    "SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN "
                                    "O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :DATNO AND "
                                    "H.DATUMS < :DATPEC AND H.ISNODALA IN (%1) GROUP BY 1, 2")
                                    .arg(sarakstsNo(10)),
                                parametri);
                          lasit(c,
                                QStringLiteral(
                                    "SELECT L.ISPRECE, H.DAT_SANEM, L.CENA FROM O_PRECE L JOIN O_PAVADZ H ON "
                                    "H.ISN = L.ISPAVADZ WHERE H.DAT_SANEM < :DATPEC ORDER BY 1, 2"),
                                parametri);
                          lasit(c,
                                QStringLiteral(
                                    "SELECT L.ISPRECE, H.DATUMS, L.CENA FROM O_PARPRC L JOIN O_PARPAV H ON "
                                    "H.ISN = L.ISPARVPAV WHERE H.DATUMS < :DATPEC ORDER BY 1, 2"),
                                parametri);
                      }));
        }

        TPrNelikvidiCrastel* nl = forma(new TPrNelikvidiCrastel(c), nodalasNo(nodalas));
        if (ietvert("illiquid goods, all departments")) {
            nl->QuickRep1.prepare();
            rinda(
                "illiquid goods, all departments",
                laiki(
                    reizes, [&] { nl->QuickRep1.prepare(); },
                    [&] {
                        lasit(c, nl->Vaicajums(), parametri);
                        lasit(
                            c,
                            QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, MAX(H.DATUMS) FROM O_PRCOUT L JOIN "
                                           "O_PAVOUT H ON H.ISN = L.ISPAVOUT GROUP BY 1, 2"),
                            {});
                        lasit(c,
                              QStringLiteral(
                                  "SELECT L.ISPRECE, H.ISNODALA, MAX(H.DAT_SANEM) FROM O_PRECE L JOIN "
                                  "O_PAVADZ H ON H.ISN = L.ISPAVADZ GROUP BY 1, 2"),
                              {});
                        // a goods item never sold in a department counts from its last transfer in too
                        lasit(c,
                              QStringLiteral("SELECT L.ISPRECE, H.ISNODALAUZ, MAX(H.DATUMS) FROM O_PARPRC L "
                                             "JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV GROUP BY 1, 2"),
                              {});
                        // each department's balance decides whether its day column counts
                        lasit(c,
                              QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP "
                                             "BY 1, 2"),
                              {});
                        lasit(c,
                              QStringLiteral(
                                  "SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                                  "H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :DATNO AND H.DATUMS < :DATPEC "
                                  "GROUP BY 1"),
                              parametri);
                        lasit(c, QStringLiteral("SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1"),
                              {});
                        lasit(c,
                              QStringLiteral(
                                  "SELECT L.ISPRECE, H.DAT_SANEM, L.CENA FROM O_PRECE L JOIN O_PAVADZ H ON "
                                  "H.ISN = L.ISPAVADZ UNION ALL SELECT L.ISPRECE, H.DATUMS, L.CENA FROM "
                                  "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV ORDER BY 1, 2"),
                              {});
                        lasit(c,
                              QStringLiteral(
                                  "SELECT L.ISPRECE, MAX(H.DATUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                                  "H.ISN = L.ISPAVOUT WHERE H.DATUMS < :DATLIDZ GROUP BY 1"),
                              parametri);
                        // the last receipt anywhere beside the last sale
                        lasit(c,
                              QStringLiteral(
                                  "SELECT L.ISPRECE, MAX(H.DAT_PAVADZ) FROM O_PRECE L JOIN O_PAVADZ "
                                  "H ON H.ISN = L.ISPAVADZ WHERE H.DAT_PAVADZ < :DATLIDZ GROUP BY 1"),
                              parametri);
                    }));
        }
    });
}
