/*
 * Writes revaluation acts when the price of a goods item changes, one department at a time. After
 * checking the setting and that the price really differs, it collects the departments, finds the
 * stock in each, asks through the caller's function and saves an act for those agreed to. Answers
 * that cover more than one department are kept in the caller's state object, so they also hold for
 * later calls given the same object. The result is the number of departments written.
 */
#include "Klasifikatori/preces/PrecesParcenosana.h"
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include <QDate>
#include <cmath>
#include <vector>

namespace {

// A department that may be revalued; cenkods is compared with the number of the changed price.
struct ParcenojamaNodala {
    qint64 isn;
    QString gnos;
    int cenkods;
};

} // namespace

int VeidotParcenosanasAktu(db::Connection& c, qint64 prece, int cenasNr, double jaunaCena, double vecaCena,
                           const QString& nodalas, qint64 pirmaAtlikumaNodala, ParcenosanasStavoklis& st,
                           const ParcenosanasJautajums& jautat, const Lietotajs& lietotajs,
                           const FirmasIestatijumi& firma) {
    if (db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIAUTPARC FROM N_ISI")) != QLatin1String("T"))
        return 0;
    // The rounded prices serve the comparison and the question's text; the act itself receives the
    // prices as passed in.
    const double veca = core::roundMoney(vecaCena), jauna = core::roundMoney(jaunaCena);
    // Compared with a tolerance because doubles are rarely exactly equal: 2.50 against 2.51 goes
    // on, while a difference below 0.005 ends here with no act.
    if (std::fabs(jauna - veca) < 0.005) return 0;
    QString sql =
        QStringLiteral("SELECT ISN, GNOS, CENKODS FROM N_DEPART WHERE COALESCE(FLAG_3D, '') <> 'T' AND "
                       "COALESCE(NEPARCENOT, '') <> 'T'");
    const std::vector<qint64> atlautas = db::parseKeyList(nodalas);
    // An empty list sets no limit, so departments are then narrowed only by the two flags above.
    if (!atlautas.empty())
        sql += QStringLiteral(" AND ISN IN (") + db::keyListSql(atlautas) + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY ISN");
    // The list is read in full and the query ends with its block, so no cursor stays open while
    // the user is asked and acts are saved.
    std::vector<ParcenojamaNodala> saraksts;
    {
        db::Query q(c, sql);
        for (q.open(); !q.eof(); q.next())
            saraksts.push_back({q.field(0).asInt64(), q.field(1).asString(), q.field(2).asInt()});
    }
    int rindas = 0;
    for (const ParcenojamaNodala& n : saraksts) {
        // Without stock, a matching O_SORTIMENTS row makes the quantity 1, and this 1 also goes
        // into the question and the act. Without such a row the department is skipped.
        double atlikums = TekosaisAtlikums(c, int(prece), int(n.isn), QStringLiteral("K"));
        if (atlikums <= 0 &&
            db::scalar<int>(c,
                            QStringLiteral("SELECT COUNT(*) FROM O_SORTIMENTS WHERE ISNODALA = :N AND "
                                           "ISPRGRUPA_PRECE = :P AND FLAG = 2"),
                            {{"N", n.isn}, {"P", prece}}) > 0)
            atlikums = 1;
        if (atlikums <= 0) continue;
        const QString teksts1 = QStringLiteral("Nodaļā ") + n.gnos + QStringLiteral(" palicis ");
        const QString teksts2 = QString::asprintf("%10.2f gab. par veco cenu %7.3f", atlikums, veca);
        bool rakstit = false;
        // Once one of the four lasting answers is set, no further question is asked.
        if (!(st.visas || st.nevienu || st.tikaiSanemsanas || st.tikaiNodalasCenu)) {
            switch (jautat(teksts1, teksts2, st.veids)) {
            case ParcenosanasAtbilde::Parcenot:
                rakstit = true;
                break;
            case ParcenosanasAtbilde::ParcenotVisas:
                st.visas = true;
                break;
            case ParcenosanasAtbilde::NeparcenotNevienu:
                st.nevienu = true;
                break;
            case ParcenosanasAtbilde::TikaiSanemsanasNodala:
                st.tikaiSanemsanas = true;
                break;
            case ParcenosanasAtbilde::TikaiNodalasCenu:
                st.tikaiNodalasCenu = true;
                break;
            case ParcenosanasAtbilde::Neparcenot:
                break;
            }
        }
        // A lasting answer is applied here to the current department as well. With cenasNr = 2,
        // TikaiNodalasCenu writes an act only where cenkods is 2.
        rakstit = rakstit || st.visas || (st.tikaiSanemsanas && n.isn == pirmaAtlikumaNodala) ||
                  (st.tikaiNodalasCenu && n.cenkods == cenasNr);
        // nevienu wins over the other flags.
        if (!rakstit || st.nevienu) continue;
        // the act alone again after a lock conflict: the questions above are not asked twice
        rakstitaji::SaglabatAtkartojot(c, [&] {
            // Created inside the repeated block, so each attempt starts with a fresh act and keeps
            // nothing from a failed one.
            TO_parcpvTable akts(c, lietotajs, firma);
            akts.ISNODALA = int(n.isn);
            akts.ISPRECE = int(prece);
            akts.KADA_CENA = cenasNr;
            akts.DATUMS = core::today();
            akts.DAUDZUMS = atlikums;
            akts.CENA_NO = vecaCena;
            akts.CENA_UZ = jaunaCena;
            akts.MainitCenas = false;
            akts.AtrastAktu(int(n.isn), QString(), core::today(), 0, st.veids);
            akts.O_PARCPRInsert();
            akts.Saglabat();
        });
        // Counted outside the repeated block, so a department counts once however many attempts it
        // took.
        ++rindas;
    }
    return rindas;
}
