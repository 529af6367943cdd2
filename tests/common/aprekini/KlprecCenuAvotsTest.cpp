/*
 * Prices are asked of TN_KlprecInfo twice, once from the database and once from rows that
 * TN_KlprecCenuAvots has loaded beforehand, and both answers must be equal. The fixture builds
 * goods, clients, departments, special prices, group prices and promotions whose periods meet and
 * overlap at chosen days. The source is filled in three ways: by sets of keys, by a list's FROM
 * clause, and from an open DataSet of lines. Questions outside what was loaded fall back to the
 * database, and Sedz tells which ones are covered. Further tests change the rows after loading,
 * use long key lists and leave out goods columns.
 */
#include "common/aprekini/KlprecCenuAvots.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/core/Error.h"
#include "platform/db/DataSet.h"
#include "tests/common/aprekini/CenuRindas.h"

#include <functional>

namespace {

// Goods, clients and departments with special prices of every kind, group prices and promotions;
// the answers of the loaded rows must equal those of the statements.
struct AvotaVide {
    // The positions matter: vide() gives preces[0] to preces[3], klienti[0] to klienti[2] and
    // nodalas[0] to nodalas[2] different properties, and the tests pick them by index.
    QList<int> preces, klienti, nodalas;
    int grupaA = 0, grupaB = 0;
};

// kNo to kLidz is May 2024, the period most tests load. kMuzNo and kMuzLidz are the pair of dates
// that marks a permanent row; a row with just one of them is not permanent. kTuks is the zero day
// of Delphi dates and stands for an empty end.
const QDate kNo(2024, 5, 1), kLidz(2024, 5, 31), kMuzNo(1900, 1, 1), kMuzLidz(3000, 12, 31),
    kTuks(1899, 12, 30);

// What a price question leaves in TN_KlprecInfo, gathered so that two answers can be compared
// whole.
struct Atbilde {
    double cena = 0, atlaide = 0;
    int rinda = 0;
    bool spec = false;
    QStringList saraksts;
    // Promotion prices and periods, sixteen entries each, one for each price number.
    std::vector<double> uz, no;
    std::vector<QDateTime> sakums, beigas;
    int isn = 0;
    QString gnos;

    // Compares all the members, the doubles exactly, so both ways of reading must take the same
    // arithmetic steps. A member added later is compared without further work.
    bool operator==(const Atbilde&) const = default;
};

// The promotion arrays and the goods name are not printed. Two answers that differ in those alone
// give the same text in a failure message.
std::string teksts(const Atbilde& a) {
    return QStringLiteral("cena %1 atlaide %2 rinda %3 spec %4 isn %5 [%6]")
        .arg(a.cena, 0, 'g', 12)
        .arg(a.atlaide)
        .arg(a.rinda)
        .arg(a.spec)
        .arg(a.isn)
        .arg(a.saraksts.join(QLatin1Char(';')))
        .toStdString();
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Atbilde.
void PrintTo(const Atbilde& a, std::ostream* os) {
    *os << teksts(a);
}

} // namespace

class KlprecCenuAvotsTest : public CenuRindas {
protected:
    // The keys, flag and price are always given here; the kind, discount, dates and price number
    // can still be NULL through db::Value.
    int spec(int prece, int kam, const db::Value& veids, int flag, double cena1, const db::Value& atlaide,
             const db::Value& no, const db::Value& lidz, const db::Value& cenasNr = {}) {
        return specCena(prece, kam, veids, flag, cena1, atlaide, no, lidz, cenasNr);
    }
    void grupasCena(int grupa, int klients, int flag, double cena1, const db::Value& atlaide,
                    const db::Value& no, const db::Value& lidz) {
        grupasCenaRinda(grupa, klients, flag, cena1, atlaide, no, lidz);
    }
    // The header of a promotion act. Department 0 makes it a promotion without a department, and
    // nedot "T" takes the customer's discount away while it runs.
    int akts(int nodala, const QDateTime& sak, const QDateTime& beig, const char* nedot) {
        return ievietot(QStringLiteral("INSERT INTO O_PARCPV (PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ, "
                                       "AKCNEDOTATL) VALUES (1, :N, :S, :B, :T)"),
                        {{"N", nodala},
                         {"S", sak},
                         {"B", beig},
                         {"T", db::Value(nedot ? QString::fromLatin1(nedot) : QString())}});
    }
    // kada is the price number that the promotion lowers from no to uz, so akcija(a0, P[0], 2, 20,
    // 15) takes price 2 from 20 to 15.
    void akcija(int akts, int prece, int kada, double no, double uz) {
        ievietot(
            QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES "
                           "(:A, :P, :K, :NO, :UZ)"),
            {{"A", akts}, {"P", prece}, {"K", kada}, {"NO", no}, {"UZ", uz}});
    }

    // Builds the whole set of rows and commits it. The rows are chosen so that which one wins
    // depends on the day, the counterparty and the department. A changed date here can remove an
    // edge that the list of days in the first test is meant to hit.
    AvotaVide vide() {
        AvotaVide v;
        // Group A has discounts for the discount groups 1, 3 and 8, the last one negative. Group B
        // has none, so the same client gets different group discounts on different goods.
        v.grupaA =
            ievietot(QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT, ATLAIDE1, ATLAIDE3, ATLAIDE8) "
                                    "VALUES ('A', 0, 1.5, 4, -2)"));
        v.grupaB = ievietot(QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('B', 0)"));
        QStringList k, p;
        // Price n is 10 * n and new price n is 100 + n, so a wrong answer shows which column it
        // came from: 30 is price 3 and 103 is new price 3.
        for (int n = 1; n <= 16; ++n) {
            k << QStringLiteral("PARDCENA%1").arg(n) << QStringLiteral("NEWCENA%1").arg(n);
            p << QString::number(10 * n) << QString::number(100 + n);
        }
        // 0: permanent discount; 1: a lowest price; 2: new prices from the 10th; 3: nothing of its own
        const char* savas[] = {"PASTAVIGATLAID = 5", "MINCENFLAG = 1, MINCENA = 7",
                               "NEWCENDAT = '10.05.2024'", "ISPRKLIENT = 1"};
        for (int i = 0; i < 4; ++i) {
            // The column list and the values are built in the same loop above, which keeps them in
            // step. Even goods go to group A and odd ones to group B.
            const int isn = ievietot(
                QStringLiteral(
                    "INSERT INTO N_KLPREC (GNOS, NODOKLIS, ISPRGRUPA, %1) VALUES ('P%2', 21, :G, %3)")
                    .arg(k.join(QStringLiteral(", ")))
                    .arg(i)
                    .arg(p.join(QStringLiteral(", "))),
                {{"G", i % 2 ? v.grupaB : v.grupaA}});
            // Each goods item gets its own property in a separate update, since the columns differ
            // from one to the next.
            izpildit(QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN = :I").arg(QLatin1String(savas[i])),
                     {{"I", isn}});
            v.preces << isn;
        }
        // The departments have price numbers 2, 5 and 0.
        for (int cenkods : {2, 5, 0})
            v.nodalas << nodala(cenkods);
        // 0: its own price number in the first department; 1: a price group, discount group, foreign;
        // 2: discount group 8
        v.klienti << ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, NODALAS_CENAS) VALUES ('K0', :T)"),
                              {{"T", QStringLiteral("%1|3|").arg(v.nodalas[0])}});
        v.klienti << ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, CENUGRUPA, ATLGRUPA, ARZEMPIEG) "
                                             "VALUES ('K1', 4, 3, 'T')"));
        v.klienti << ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, ATLGRUPA) VALUES ('K2', 8)"));

        const auto& P = v.preces;
        const auto& K = v.klienti;
        const auto& N = v.nodalas;
        const db::Value nav;
        // Noon on 10 May, used as both the start and the end of one row, which therefore holds at
        // that moment and not at midnight of the same day.
        const QDateTime desmitais(QDate(2024, 5, 10), QTime(12, 0));
        // goods 0: a dated price and a dated discount overlapping, the larger discount first
        spec(P[0], K[0], 1, 1, 3.3, 0.0, kNo, kLidz);
        // Lies inside the period of the row above, so from 5 to 15 May a price and a discount are
        // valid together and their order decides.
        spec(P[0], K[0], 1, 2, 0, 3.0, QDate(2024, 5, 5), QDate(2024, 5, 15));
        spec(P[0], K[0], nav, 3, 4, 0.0, kMuzNo, kMuzLidz);
        spec(P[0], K[1], 1, 3, 4, 0.0, kMuzNo, kMuzLidz);
        spec(P[0], K[1], 1, 3, 6, 0.0, kMuzNo, kMuzLidz); // the newer permanent row counts
        spec(P[0], K[2], 1, 1, 8.8, nav, kNo, kLidz);     // an empty discount sorts last
        spec(P[0], K[2], 1, 1, 9.9, nav, kNo, kLidz);
        // goods 1: empty dates and kind, a department's rows through the union, equal discounts
        spec(P[1], K[1], nav, 2, 0, 10.0, nav, nav);
        // This row and the next overlap from 10 to 20 May with equal discounts and different price
        // numbers, so the discount cannot settle their order.
        spec(P[1], N[0], 2, 1, 2.2, 1.0, kNo, QDate(2024, 5, 20), 3);
        spec(P[1], N[0], 2, 1, 2.4, 1.0, QDate(2024, 5, 10), kLidz, 2);
        spec(P[1], N[0], 2, 1, 2.6, nav, kMuzNo, kMuzLidz, nav);
        spec(P[1], K[0], 2, 1, 5.5, 0.0, kNo, kLidz);         // a department row of a client key: never
        spec(P[1], K[2], 1, 2, 0, 2.5, desmitais, desmitais); // one moment only
        // goods 2: a dated row starting the day the new prices do, a row that is not permanent
        spec(P[2], K[2], 1, 3, 7, 0.0, QDate(2024, 5, 10), kLidz);
        // Starts with the permanent start but ends on 20 May, so it is an ordinary dated row.
        spec(P[2], K[0], 1, 1, 1.1, 0.0, kMuzNo, QDate(2024, 5, 20));
        spec(P[2], N[1], 2, 2, 0, 6.0, kNo, kLidz, 4);
        spec(P[2], K[1], 1, 1, 4.4, 0.0, kNo, kMuzLidz); // ends with the permanent end: neither
        // the group's rows: dated, permanent, empty start and the zero end
        grupasCena(v.grupaA, K[2], 2, 0, 7.5, kNo, QDate(2024, 5, 12));
        grupasCena(v.grupaA, K[2], 1, 12.5, 0.0, kMuzNo, kMuzLidz);
        // An empty start together with the zero end is one of the forms in which dates can be
        // missing. The row for K[0] below has both as NULL.
        grupasCena(v.grupaB, K[2], 1, 13.5, 0.0, nav, kTuks);
        grupasCena(v.grupaB, K[0], 3, 5, 0.0, nav, nav);
        grupasCena(v.grupaB, K[1], 2, 0, 9.0, kMuzNo, QDate(2024, 5, 3));
        grupasCena(v.grupaA, K[0], 2, 0, 8.0, nav, kLidz); // an empty start with a real end: none
        // promotions: per department, one that takes the discount away, one without a department
        const int a0 =
            akts(N[0], QDateTime(kNo, QTime(0, 0)), QDateTime(QDate(2024, 5, 20), QTime(0, 0)), "T");
        akcija(a0, P[0], 2, 20, 15);
        akcija(a0, P[3], 1, 10, 9);
        // Runs from 10 to 25 May in the second department and overlaps the act below, which covers
        // all of May there.
        const int a1 = akts(N[1], QDateTime(QDate(2024, 5, 10), QTime(0, 0)),
                            QDateTime(QDate(2024, 5, 25), QTime(23, 59)), "F");
        akcija(a1, P[1], 5, 50, 45);
        akcija(a1, P[0], 3, 30, 27);
        // For goods 0 both acts lower price 3, this one to 26 and the one above to 27. While both
        // run, this one comes first because it ends on 31 May.
        const int a2 =
            akts(N[1], QDateTime(QDate(2024, 5, 1), QTime(0, 0)), QDateTime(kLidz, QTime(23, 59)), nullptr);
        akcija(a2, P[1], 4, 40, 33);
        akcija(a2, P[3], 1, 10, 8);
        akcija(a2, P[0], 3, 30, 26); // the act that ends later comes first
        const int a3 = akts(0, QDateTime(kNo, QTime(0, 0)), QDateTime(kLidz, QTime(0, 0)), "T");
        akcija(a3, P[2], 6, 60, 55);
        commit();
        return v;
    }

    // One question asked twice: of the database and of the source.
    Atbilde jautat(TN_KlprecInfo& i, const TN_KlprecCenuAvots* avots, int prece, int klients, int veids,
                   int nodala, const QDateTime& d, double atlaide) {
        // The source is set before the goods row is loaded, since the row too can come from it. A
        // null source means that all is read from the database.
        i.CenuAvots = avots;
        i.ISN = prece;
        i.ISKLIENT = klients;
        i.KLIENTNODALAFLAG = veids;
        i.ISNODALA = nodala;
        i.DATUMS = d;
        // Loads the goods row by the key set above, so the key has to be in place first.
        i.IeladetPecISN();
        i.NoklAtlaide = atlaide;
        Atbilde a;
        // Called before the other results are read, because the discount, price row and texts are
        // taken from the object as the calculation leaves it.
        a.cena = i.Cena();
        a.atlaide = i.Atlaide;
        a.rinda = i.CenasRinda;
        a.spec = i.SpecCena;
        a.saraksts = *i.CenuSaraksts;
        for (int n = 0; n < 16; ++n) {
            a.uz.push_back(i.CENA_UZ[n]);
            a.no.push_back(i.CENA_NO[n]);
            a.sakums.push_back(i.AKCIJA_NO[n]);
            a.beigas.push_back(i.AKCIJA_LIDZ[n]);
        }
        // Read back from the object and not copied from the argument, so that a difference in the
        // loaded goods row shows as well.
        a.isn = i.ISN;
        a.gnos = i.GNOS;
        // The source belongs to the caller, while the info object is used again for further
        // questions, so the pointer is not kept.
        i.CenuAvots = nullptr;
        return a;
    }
    // Lines of every goods item (but the not-defined one), client and department on the period's
    // first day and on `lidz`, each with the goods columns `izvele` selects.
    void atvertRindas(db::DataSet& rindas, const QString& izvele, const QDate& lidz,
                      const QString& citasKolonnas = {}) {
        // RDB$DATABASE is Firebird's one-row system table; the two selects on it make one row for
        // each date. The CASTs are needed because a bare parameter in a select list has no type.
        // citasKolonnas goes straight into the column list, so a text given there must end with a
        // comma.
        rindas.setSelectSql(
            QStringLiteral("SELECT N_KLPREC.ISN PRECE, ") + citasKolonnas +
            QStringLiteral("N_KLIENT.ISN KLIENTS, N_DEPART.ISN NODALA, X.D DATUMS, ") + izvele +
            QStringLiteral(" FROM N_KLPREC CROSS JOIN N_KLIENT CROSS JOIN N_DEPART CROSS JOIN "
                           "(SELECT CAST(:NO AS TIMESTAMP) D FROM RDB$DATABASE UNION ALL SELECT "
                           "CAST(:LIDZ AS TIMESTAMP) D FROM RDB$DATABASE) X WHERE N_KLPREC.ISN > 1"));
        rindas.setParam(QStringLiteral("NO"), QDateTime(kNo, QTime(0, 0)));
        rindas.setParam(QStringLiteral("LIDZ"), QDateTime(lidz, QTime(23, 59)));
        rindas.open();
    }
};

TEST_F(KlprecCenuAvotsTest, LoadedRowsAnswerAsTheStatements) {
    const AvotaVide v = vide();
    QSet<int> preces(v.preces.begin(), v.preces.end()), klienti(v.klienti.begin(), v.klienti.end()),
        nodalas(v.nodalas.begin(), v.nodalas.end());
    // Department 0 is loaded too, because the questions below also ask without a department.
    nodalas << 0;
    preces << 999999; // a key without a row
    // a department as the counterparty is asked with its key among the clients
    klienti.unite(nodalas);
    TN_KlprecCenuAvots avots(c());
    // The range ends at 23:59 of the last day, so that a question late on 31 May is still covered.
    avots.Ieladet(preces, klienti, nodalas, QDateTime(kNo, QTime(0, 0)), QDateTime(kLidz, QTime(23, 59)));
    // the same read along a list of lines that brings its goods rows: every goods, client and
    // department on the first and the last day
    TN_KlprecCenuAvots sarakstam(c());
    sarakstam.IeladetSarakstam(
        QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_DEPART.ISN"),
        QStringLiteral("X.D"),
        QStringLiteral("FROM N_KLPREC CROSS JOIN N_KLIENT CROSS JOIN N_DEPART CROSS JOIN (SELECT CAST(:NO AS "
                       "TIMESTAMP) D FROM RDB$DATABASE UNION ALL SELECT CAST(:LIDZ AS TIMESTAMP) D FROM "
                       "RDB$DATABASE) X WHERE N_KLPREC.ISN > 1"),
        {{"NO", QDateTime(kNo, QTime(0, 0))}, {"LIDZ", QDateTime(kLidz, QTime(23, 59))}});
    // and from the caller's own lines that carry their goods columns
    db::DataSet rindas(c());
    // The prefix KP_ keeps the goods columns apart from the line's own columns. IeladetRindam must
    // be given the same prefix to find them.
    atvertRindas(rindas, TN_KlprecCenuAvots::PrecesIzvele(QStringLiteral("N_KLPREC"), QStringLiteral("KP_")),
                 kLidz);
    TN_KlprecCenuAvots noRindam(c());
    noRindam.IeladetRindam(rindas, QStringLiteral("PRECE"), QStringLiteral("KLIENTS"),
                           QStringLiteral("NODALA"), QStringLiteral("DATUMS"), QStringLiteral("KP_"));
    // With a prefix that the lines do not carry the goods columns cannot be found, and loading
    // throws instead of going on without them.
    EXPECT_THROW(TN_KlprecCenuAvots(c()).IeladetRindam(rindas, QStringLiteral("PRECE"),
                                                       QStringLiteral("KLIENTS"), QStringLiteral("NODALA"),
                                                       QStringLiteral("DATUMS"), QStringLiteral("X_")),
                 core::Error);

    // The days sit on the edges of the periods: 10 May at midnight and at noon around the
    // one-moment row, and 20 May at midnight and one second later around the rows that end there.
    const QDateTime dienas[] = {
        QDateTime(kNo, QTime(0, 0)),
        QDateTime(QDate(2024, 5, 3), QTime(0, 0)),
        QDateTime(QDate(2024, 5, 10), QTime(0, 0)),
        QDateTime(QDate(2024, 5, 10), QTime(12, 0)),
        QDateTime(QDate(2024, 5, 12), QTime(8, 0)),
        QDateTime(QDate(2024, 5, 20), QTime(0, 0)),
        QDateTime(QDate(2024, 5, 20), QTime(0, 0, 1)),
        QDateTime(kLidz, QTime(23, 59)),
        QDateTime(QDate(2024, 6, 2), QTime(0, 0)), // outside the loaded range: read as ever
    };
    // One set of settings for the price question. likt may change both the shared settings d and
    // the info object, so both are put back before each question.
    struct Iestatijumi {
        const char* nos;
        std::function<void(TMainFormDati&, TN_KlprecInfo&)> likt;
    };
    const Iestatijumi iestatijumi[] = {
        {"plain", [](TMainFormDati&, TN_KlprecInfo&) {}},
        {"without VAT, price filter",
         [](TMainFormDati&, TN_KlprecInfo& i) {
             i.BezPVN = true;
             i.CenasNrFiltrs = 5;
         }},
        {"price list, forbidden 3, not admin",
         [](TMainFormDati& d, TN_KlprecInfo& i) {
             // Price 3 is forbidden, and the user name is changed because ADMIN is the name the
             // other settings run under.
             d.PARDCENASAR = true;
             d.AizliegtasCenas = QStringLiteral("|3|");
             d.LietotajaVards = QStringLiteral("ANNA");
             i.ISNODALA2 = 0;
         }},
        {"price list with a second department, explained",
         [&](TMainFormDati& d, TN_KlprecInfo& i) {
             d.PARDCENASAR = true;
             i.ISNODALA2 = v.nodalas[0];
             i.ArPaskaidrojumu = true;
             i.PasreizejaCena = 2.4;
         }},
    };
    const QList<int> visasPreces = QList<int>(v.preces) << 999999;
    // Department 0 is asked as well, where promotions are looked for over all departments.
    const QList<int> visasNodalas = QList<int>(v.nodalas) << 0; // 0: none, promotions of every department
    int jautajumi = 0, noAvota = 0, noSaraksta = 0, noRindu = 0;
    for (const Iestatijumi& ie : iestatijumi) {
        // One object for each way of reading, used for all the questions of a setting. A value
        // left over from an earlier question would thus show as a difference too.
        TN_KlprecInfo db(c(), d, d, 0), atm(c(), d, d, 0), sar(c(), d, d, 0), rin(c(), d, d, 0);
        for (int prece : visasPreces)
            for (int veids : {1, 2})
                for (int klients : veids == 1 ? v.klienti : v.nodalas)
                    for (int nodala : visasNodalas)
                        for (const QDateTime& diena : dienas)
                            for (double atlaide : {0.0, 2.0}) {
                                // Back to the plain state first, since the settings below change
                                // only what they need and would otherwise carry over.
                                d.PARDCENASAR = false;
                                d.AizliegtasCenas.clear();
                                d.LietotajaVards = QStringLiteral("ADMIN");
                                for (TN_KlprecInfo* i : {&db, &atm, &sar, &rin}) {
                                    i->BezPVN = i->ArPaskaidrojumu = false;
                                    i->CenasNrFiltrs = i->ISNODALA2 = 0;
                                    i->PasreizejaCena = 0;
                                    i->KLIENTNODALAFLAG = veids;
                                    ie.likt(d, *i);
                                    // Comes after likt, so for a department as the counterparty
                                    // the second department is the one without a price number,
                                    // whatever the setting chose.
                                    if (veids == 2) i->ISNODALA2 = v.nodalas[2];
                                }
                                const Atbilde a =
                                    jautat(db, nullptr, prece, klients, veids, nodala, diena, atlaide);
                                const Atbilde b =
                                    jautat(atm, &avots, prece, klients, veids, nodala, diena, atlaide);
                                const Atbilde b2 =
                                    jautat(sar, &sarakstam, prece, klients, veids, nodala, diena, atlaide);
                                const Atbilde b3 =
                                    jautat(rin, &noRindam, prece, klients, veids, nodala, diena, atlaide);
                                ++jautajumi;
                                // Asked after the price question, because ISPRGRUPA is known only
                                // once the goods row is loaded. With kind 2 the counterparty is
                                // itself a department, so its key is passed in the department's
                                // place.
                                if (noRindam.Sedz(prece, rin.ISPRGRUPA, klients,
                                                  veids == 1 ? nodala : klients, diena))
                                    ++noRindu;
                                if (avots.Sedz(prece, atm.ISPRGRUPA, klients, veids == 1 ? nodala : klients,
                                               diena))
                                    ++noAvota;
                                if (sarakstam.Sedz(prece, sar.ISPRGRUPA, klients,
                                                   veids == 1 ? nodala : klients, diena))
                                    ++noSaraksta;
                                // The loops ask thousands of combinations, so a failure names the
                                // setting, goods index, kind, counterparty, department, moment and
                                // discount that are needed to repeat it.
                                EXPECT_EQ(a, b)
                                    << ie.nos << " goods " << v.preces.indexOf(prece) << " kind " << veids
                                    << " counterparty " << klients << " department " << nodala << " "
                                    << diena.toString(Qt::ISODate).toStdString() << " discount " << atlaide
                                    << "\n  db  " << teksts(a) << "\n  mem " << teksts(b);
                                EXPECT_EQ(a, b2)
                                    << ie.nos << " goods " << v.preces.indexOf(prece) << " kind " << veids
                                    << " counterparty " << klients << " department " << nodala << " "
                                    << diena.toString(Qt::ISODate).toStdString();
                                EXPECT_EQ(a, b3)
                                    << ie.nos << " goods " << v.preces.indexOf(prece) << " kind " << veids
                                    << " counterparty " << klients << " department " << nodala << " "
                                    << diena.toString(Qt::ISODate).toStdString();
                            }
    }
    // most questions are answered from the loaded rows, the rest read the database
    EXPECT_GT(noAvota, jautajumi / 2) << noAvota << " of " << jautajumi;
    // Some questions must stay uncovered, such as those of 2 June; otherwise the fallback to the
    // database would not be tested.
    EXPECT_LT(noAvota, jautajumi);
    // The bound is lower here because the list holds only goods that have a row, so key 999999,
    // which avots was given, is not among them.
    EXPECT_GT(noSaraksta, jautajumi / 3) << noSaraksta << " of " << jautajumi;
    // Both sources were filled from the same goods, clients, departments and days, one by a FROM
    // clause and one from open lines, so they must cover the same questions.
    EXPECT_EQ(noRindu, noSaraksta);
}

TEST_F(KlprecCenuAvotsTest, CoveredQuestionsReadTheLoadedRowsOthersTheDatabase) {
    const AvotaVide v = vide();
    const int prece = v.preces[0], klients = v.klienti[0], nodala = v.nodalas[0];
    TN_KlprecCenuAvots avots(c());
    avots.Ieladet({prece}, {klients}, {nodala}, QDateTime(kNo, QTime(0, 0)), QDateTime(kLidz, QTime(0, 0)));
    const QDateTime d(QDate(2024, 5, 10), QTime(0, 0));
    // this->d is the fixture's settings object; the local d above is the asked moment and hides
    // it.
    TN_KlprecInfo i(c(), this->d, this->d, 0);
    const Atbilde pirms = jautat(i, &avots, prece, klients, 1, nodala, d, 0);
    // CenasRinda is one less than the price number. The client's list gives number 3 in this
    // department, hence 2.
    EXPECT_EQ(pirms.rinda, 2) << teksts(pirms); // the client's price number in the department

    // the rows change after loading: covered questions keep answering from the loaded rows
    izpildit(QStringLiteral("DELETE FROM O_SPECCENAS"));
    izpildit(QStringLiteral("UPDATE N_KLIENT SET NODALAS_CENAS = NULL WHERE ISN = :K"), {{"K", klients}});
    // An equal answer proves that nothing was read again, because both the special prices and the
    // client's own price number are gone from the database by now.
    EXPECT_EQ(jautat(i, &avots, prece, klients, 1, nodala, d, 0), pirms);
    const Atbilde tagad = jautat(i, nullptr, prece, klients, 1, nodala, d, 0);
    // Without the client's own number the department's number 2 applies, hence 1.
    EXPECT_EQ(tagad.rinda, 1) << teksts(tagad); // the department's price number

    // a client, department or date outside the loaded ones reads the database
    for (const auto& [k, n, diena] :
         {std::tuple(v.klienti[1], nodala, d), std::tuple(klients, v.nodalas[1], d),
          std::tuple(klients, nodala, QDateTime(QDate(2024, 6, 1), QTime(0, 0)))})
        EXPECT_EQ(jautat(i, &avots, prece, k, 1, n, diena, 0), jautat(i, nullptr, prece, k, 1, n, diena, 0));
}

// A list long enough to ask in several batches still finds its goods' special prices and promotions,
// and finds none once there are none.
TEST_F(KlprecCenuAvotsTest, LongListsAnswerAsTheStatements) {
    const AvotaVide v = vide();
    QSet<int> preces(v.preces.begin(), v.preces.end());
    // The 250 extra keys make the list long; the four real goods must still be found among them.
    for (int k = 0; k < 250; ++k)
        preces << 900000 + k; // keys without rows
    QSet<int> klienti(v.klienti.begin(), v.klienti.end()), nodalas(v.nodalas.begin(), v.nodalas.end());
    // The order matters: the first pass needs the rows that the second one deletes.
    for (bool tuksas : {false, true}) {
        if (tuksas) {
            izpildit(QStringLiteral("DELETE FROM O_SPECCENAS"));
            izpildit(QStringLiteral("DELETE FROM O_CENASPRGRUPAS"));
            izpildit(QStringLiteral("DELETE FROM O_PARCPR"));
            izpildit(QStringLiteral("DELETE FROM O_PARCPV"));
        }
        // A new source for each pass, since a loaded one would go on answering from the rows of
        // the pass before.
        TN_KlprecCenuAvots avots(c());
        avots.Ieladet(preces, klienti, nodalas, QDateTime(kNo, QTime(0, 0)), QDateTime(kLidz, QTime(23, 59)));
        TN_KlprecInfo db(c(), d, d, 0), atm(c(), d, d, 0);
        int atskiras = 0;
        for (int prece : v.preces)
            for (int klients : v.klienti)
                for (int nodala : v.nodalas)
                    for (const QDate& diena : {QDate(2024, 5, 3), QDate(2024, 5, 12), QDate(2024, 5, 22)}) {
                        // Hides the fixture's settings d inside the loop; the info objects above
                        // were made with the settings.
                        const QDateTime d(diena, QTime(0, 0));
                        const Atbilde a = jautat(db, nullptr, prece, klients, 1, nodala, d, 0);
                        const Atbilde b = jautat(atm, &avots, prece, klients, 1, nodala, d, 0);
                        EXPECT_EQ(a, b) << "empty " << tuksas << " goods " << v.preces.indexOf(prece)
                                        << " client " << klients << " department " << nodala << " "
                                        << diena.toString(Qt::ISODate).toStdString();
                        // Counts answers with a special price or a promotion on price 1 or 2.
                        // Without this count the test would also pass if both ways of reading
                        // found nothing.
                        atskiras += a.spec || a.uz[0] != 0 || a.uz[1] != 0;
                    }
        // the special prices and promotions show while they are there
        if (tuksas)
            EXPECT_EQ(atskiras, 0);
        else
            EXPECT_GT(atskiras, 0);
    }
}

// Lines that carry only what a price reads (the key and name under the line's own names, no texts, no
// new prices) answer every price as the statements do, also on days after the lines' range, whose
// questions still take the goods row from the source.
TEST_F(KlprecCenuAvotsTest, NarrowLinesAnswerThePricesAsTheStatements) {
    const AvotaVide v = vide();
    // Each entry pairs a goods column with the name under which the line carries it. An empty name
    // means that the line does not carry the column at all.
    QList<TN_KlprecCenuAvots::CitsNosaukums> citur{{QStringLiteral("ISN"), QStringLiteral("PRECE")},
                                                   {QStringLiteral("GNOS"), QStringLiteral("NOSAUKUMS")}};
    for (const char* k : {"ARTIKULS", "ARTIKULI_N", "ARTIKULS6", "ARTIKULS7", "NERIEPCENUUSER"})
        citur.append({QString::fromLatin1(k), QString()});
    // Goods 2 has new prices from 10 May and is asked on 10 and 22 May, so the answers must come
    // out the same although the lines carry no NEWCENA columns.
    for (int n = 1; n <= 16; ++n)
        citur.append({QStringLiteral("NEWCENA%1").arg(n), QString()});
    // The same list goes to PrecesIzvele and to IeladetRindam below. If the two differed, the
    // loader would look for columns that were not selected.
    const QString izvele =
        TN_KlprecCenuAvots::PrecesIzvele(QStringLiteral("N_KLPREC"), QStringLiteral("KP_"), citur);
    EXPECT_FALSE(izvele.contains(QLatin1String("NEWCENA"))) << izvele.toStdString();
    EXPECT_FALSE(izvele.contains(QLatin1String("ARTIKULS"))) << izvele.toStdString();

    // With the second end date the lines reach only to 5 May, so the questions of 10 and 22 May
    // lie after their range.
    for (const QDate& lidz : {kLidz, QDate(2024, 5, 5)}) {
        db::DataSet rindas(c());
        // Supplies the goods name as NOSAUKUMS, the name given for GNOS in the list above. The key
        // comes as PRECE, which the statement always selects.
        atvertRindas(rindas, izvele, lidz, QStringLiteral("N_KLPREC.GNOS NOSAUKUMS, "));
        TN_KlprecCenuAvots avots(c());
        avots.IeladetRindam(rindas, QStringLiteral("PRECE"), QStringLiteral("KLIENTS"),
                            QStringLiteral("NODALA"), QStringLiteral("DATUMS"), QStringLiteral("KP_"), citur);
        TN_KlprecInfo db(c(), d, d, 0), atm(c(), d, d, 0);
        int sedz = 0;
        for (bool saraksts : {false, true})
            for (int prece : v.preces)
                for (int klients : v.klienti)
                    for (int nodala : v.nodalas)
                        for (const QDate& diena :
                             {QDate(2024, 5, 3), QDate(2024, 5, 10), QDate(2024, 5, 22)}) {
                            // Set on the shared settings, so both info objects are asked under the
                            // same price list mode.
                            d.PARDCENASAR = saraksts;
                            const QDateTime dt(diena, QTime(8, 0));
                            const Atbilde a = jautat(db, nullptr, prece, klients, 1, nodala, dt, 2.0);
                            const Atbilde b = jautat(atm, &avots, prece, klients, 1, nodala, dt, 2.0);
                            // Uses the goods group that the question before has just loaded into
                            // atm.
                            sedz += avots.Sedz(prece, atm.ISPRGRUPA, klients, nodala, dt);
                            EXPECT_EQ(a, b) << "to " << lidz.toString(Qt::ISODate).toStdString() << " list "
                                            << saraksts << " goods " << v.preces.indexOf(prece) << " client "
                                            << klients << " department " << nodala << " "
                                            << diena.toString(Qt::ISODate).toStdString();
                        }
        // Some questions must be covered in both ranges; otherwise equal answers could all have
        // come from the database.
        EXPECT_GT(sedz, 0);
    }
    d.PARDCENASAR = false;
}
