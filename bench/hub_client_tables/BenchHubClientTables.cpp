// The goods reports hub's own queries over many clients and goods on the shared report data set
// (bench_reportdata), its clients grown to 20,000 when it has fewer: the goods × clients tables' client
// list of June 2024 (one column per client, parts of 21), their agent list, and the template price list's
// goods statement over every goods item. Each beside bare SQL reading the same rows, checked equal
// before timing. The clients (and five
// agents over June's sales) are added inside a save that is never committed, so the kept data set stays as it
// was. bench_hub_client_tables [database]
#include "../reportdata/ReportData.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/output/UzlimjuDati.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "reports/atskzovade/KlientuTabulas.h"
#include <QRegularExpression>

namespace {

constexpr int reizes = 5;

// Reads every row of a statement; each row's texts, in the row's order, sorted within the row, so
// two statements naming the same columns in another order give the same rows.
QStringList nolasit(db::Connection& c, const QString& sql, const db::Params& p = {}) {
    db::Query q(c, sql);
    for (const auto& [n, v] : p.items())
        q.setParam(n, v);
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        QStringList v;
        for (int i = 0; i < q.fieldCount(); ++i)
            v << q.field(i).asString();
        v.sort();
        r << v.join(u'|');
    }
    return r;
}

// Each side once, untimed, their rows checked equal, then both timed in turn.
void salidzinat(const char* nosaukums, const std::function<QStringList()>& a,
                const std::function<QStringList()>& b) {
    QStringList ra = a(), rb = b();
    if (ra != rb) {
        qsizetype i = 0;
        while (i < ra.size() && i < rb.size() && ra[i] == rb[i])
            ++i;
        throw std::runtime_error(QStringLiteral("%1: %2 rows against %3 bare, row %4: %5 against %6")
                                     .arg(QLatin1String(nosaukums))
                                     .arg(ra.size())
                                     .arg(rb.size())
                                     .arg(i + 1)
                                     .arg(ra.value(i), rb.value(i))
                                     .toStdString());
    }
    std::printf("%s: %lld rows, each equal to the bare's\n", nosaukums, qlonglong(ra.size()));
    atskaisuDati::rinda("bench_hub_client_tables", nosaukums,
                        laiki(
                            reizes, [&] { ra = a(); }, [&] { rb = b(); }));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        db::SaveScope s(c); // never committed: the added clients go when it ends
        const int bija = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
        if (bija < 20000) {
            c.executeImmediate(
                QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_KLIENT (ISN, GNOS) VALUES (5000000 + :I, 'Pircējs ' || :I); "
                               "I = I + 1; END END")
                    .arg(20000 - bija),
                &s.transaction());
            // the sales of June spread over the new clients as well
            db::Query u(
                c, QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT = 5000000 + MOD(ISN, :N) WHERE DATUMS >= "
                                  "'01.06.2024' AND DATUMS < '01.07.2024'"));
            u.setParam(u"N", 20000 - bija);
            u.exec();
        }
        // five agents over June's sales, so the agent list has rows to read
        c.executeImmediate(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5) DO BEGIN "
                           "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (5000000 + :I, 'Aģents ' || :I); "
                           "I = I + 1; END END"),
            &s.transaction());
        c.executeImmediate(
            QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = 5000000 + MOD(ISN, 5) WHERE DATUMS >= "
                           "'01.06.2024' AND DATUMS < '01.07.2024'"),
            &s.transaction());
        std::printf("clients %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")));

        KlientuTabulasAtlase a;
        a.no = QDate(2024, 6, 1);
        a.lidz = QDate(2024, 6, 30);
        const QStringList teksti = KlientuTabulasVaicajumi(7, a);
        for (const QString& t : teksti) {
            db::Query q(c, t);
            std::printf("plan: %s\n", qPrintable(q.plan().simplified()));
        }
        const db::Params periods{{QStringLiteral("DAT_NO"), QDateTime(a.no, QTime(0, 0))},
                                 {QStringLiteral("DAT_LIDZ"), QDateTime(a.lidz, QTime(0, 0))}};
        salidzinat(
            "client list (kind 10), columns",
            [&] {
                QStringList r;
                for (const KlientuTabulasDala& d : KlientuTabulasDalas(c, 10, a, {}, {}))
                    for (const QVariant& k : d.klienti)
                        r << k.toString();
                return r;
            },
            [&] {
                return nolasit(c,
                               QStringLiteral(
                                   "SELECT N_KLIENT.ISN, N_KLIENT.GNOS FROM O_PRCOUT JOIN O_PAVOUT ON "
                                   "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON O_PRCOUT.ISPRECE = "
                                   "N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN JOIN "
                                   "N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE O_PAVOUT.DATUMS "
                                   "BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS "
                                   "ORDER BY 2, 1"),
                               periods)
                    .replaceInStrings(QRegularExpression(QStringLiteral("\\|.*$")), QString());
            });
        salidzinat(
            "agent list (kind 7)", [&] { return nolasit(c, teksti.value(1), periods); },
            [&] {
                return nolasit(
                    c,
                    QStringLiteral(
                        "SELECT N_AGENTS.GNOS, O_PAVOUT.ISAGENTS FROM O_PRCOUT JOIN O_PAVOUT ON "
                        "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                        "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN JOIN N_PRGRUP ON "
                        "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVOUT.ISAGENTS "
                        "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2 ORDER BY 1"),
                    periods);
            });
        salidzinat(
            "template price list goods",
            [&] {
                const UzlimjuVaicajums v = CenuLapasSablonaVaicajums(c, TAtlasesRezultati(), 1);
                return nolasit(c, v.sql, v.parametri);
            },
            [&] {
                // every column the template's statement gives: the goods texts, the sixteen prices and
                // the two without VAT, the client's name as a text
                QString cenas;
                for (int i = 1; i <= 16; ++i)
                    cenas += QStringLiteral("G.PARDCENA%1, ").arg(i);
                return nolasit(
                    c, QStringLiteral(
                           "SELECT G.ISN, K.GNOS, G.ARTIKULS, G.ARTIKULS2, G.ARTIKULS3, G.GNOS, G.GNOS, "
                           "G.BILDE, G.LITRAZA, G.DERDIENAS, G.ISPRKLIENT, G.NODOKLIS, ") +
                           cenas +
                           QStringLiteral(
                               "G.PARDCENA1 / (1 + COALESCE(G.NODOKLIS, 0) / 100), G.PARDCENA4 / (1 + "
                               "COALESCE(G.NODOKLIS, 0) / 100), G.WWW_COMENT, G.WWW_COMENT2, "
                               "G.WWW_COMENT3 FROM N_KLPREC G JOIN N_PRGRUP P ON P.ISN = G.ISPRGRUPA "
                               "LEFT JOIN N_KLIENT K ON K.ISN = 1 ORDER BY G.ARTIKULS, G.GNOS"));
            });
    });
}
