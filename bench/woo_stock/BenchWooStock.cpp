// The WooCommerce stock run's selection and bodies on the shared report data set (bench_reportdata):
// its 100,000 goods linked to shop products (every third a variation), the seven document kinds of
// five departments, beside bare SQL reading the same rows: the same selection read whole and the
// stock summed once by goods item and department. The links are made inside a save that is never
// committed, so the kept data set stays as it was. The requests themselves are not sent (a shop that
// answers at once adds the same to both sides).
// bench_woo_stock [database]
#include "../reportdata/ReportData.h"
#include "common/data/Lietotajs.h"
#include "exchange/woocommerce/WooAtlikumi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

namespace {

// The bare side: the selection of the run written by hand, and the stock summed once.
int bare(db::Connection& c, const QString& nodalas) {
    const char* const kopas[][3] = {
        {"O_PAVADZ", "O_PRECE", "ISPAVADZ"},     {"O_PRATL_PAV", "O_PRATL_PRC", "ISPRATLPAV"},
        {"O_PAVOUT", "O_PRCOUT", "ISPAVOUT"},    {"O_ATGPAV", "O_ATGPRC", "ISATGPAV"},
        {"O_PARPAV", "O_PARPRC", "ISPARVPAV"},   {"O_PARCPV", "O_PARCPR", "ISPARCPV"},
    };
    QStringList u;
    for (const auto& k : kopas) {
        const bool parv = QLatin1String(k[0]) == QLatin1String("O_PARPAV");
        for (const char* n : parv ? std::initializer_list<const char*>{"ISNODALANO", "ISNODALAUZ"}
                                  : std::initializer_list<const char*>{"ISNODALA"})
            u << QStringLiteral("SELECT H.%1 ISNODALA, L.ISPRECE FROM %2 H JOIN %3 L ON H.ISN = L.%4 WHERE H.%1 IN (%5)")
                     .arg(QLatin1String(n), QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]), nodalas);
    }
    db::Query q(c, QStringLiteral("SELECT DISTINCT M.ISNODALA, M.ISPRECE, K.ARTIKULS7, K.GNOS, K.WEB_SALE, "
                                  "K.WEB_SALE_DATLIDZ, K.PARDCENA1, K.PARDCENA10, D.DRAVEX_KODS FROM (%1) M "
                                  "JOIN N_KLPREC K ON K.ISN = M.ISPRECE JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA "
                                  "JOIN N_DEPART D ON D.ISN = M.ISNODALA WHERE K.ARTIKULS7 <> '' "
                                  "AND COALESCE(G.WEB_NESUTIT, 'F') = 'F' AND COALESCE(K.WEB_NESUTIT, 'F') = 'F' "
                                  "ORDER BY M.ISPRECE, M.ISNODALA")
                       .arg(u.join(QStringLiteral(" UNION "))));
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    db::Query s(c, QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISNODALA IN (%1) "
                                  "GROUP BY 1, 2")
                       .arg(nodalas));
    for (s.open(); !s.eof(); s.next())
        (void)s.field(2).asDouble();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        db::SaveScope s(c); // never committed
        c.executeImmediate(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = CASE WHEN MOD(ISN, 3) = 0 THEN ISN || ':7' "
                                          "ELSE ISN || '' END, WEB_NESUTIT = NULL"),
                           &c.shared());
        c.executeImmediate(QStringLiteral("UPDATE N_DEPART SET DRAVEX_KODS = 'N' || ISN"), &c.shared());
        c.executeImmediate(QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = NULL"), &c.shared());
        Lietotajs admin;
        admin.LietotajaVards = QStringLiteral("ADMIN");
        WooAtlikumuAtlase a;
        for (int n = 0; n < 5; ++n)
            a.nodalas << atskaisuDati::pirmaNodala + n;
        a.sodien = QDate(2024, 12, 31);
        size_t preces = 0;
        int rindas = 0;
        const AbuLaiki l = laiki(
            3, [&] { preces = WooAtlikumuPreces(c, admin, a).size(); },
            [&] { rindas = bare(c, atskaisuDati::sarakstsNo(5)); });
        std::printf("woo stock, 5 departments: %zu goods bodies from %d selection rows; %.1f ms, bare %.1f ms; ratio %.2f "
                    "(target at most 2)\n",
                    preces, rindas, l.medA, l.medB, l.medB > 0 ? l.medA / l.medB : 0.0);
    });
}
