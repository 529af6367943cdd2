// The trip reports over a month of sales: 100,000 goods (every tenth packaging) in 10 groups, 50
// vehicles, 200 clients in 5 groups, 95,000 waybills of 20 lines and 5,000 transfers of 20 lines in
// December 2024 (2 million lines). The four reports' queries as the forms run them (the trip summary
// and the address part laid out into pages) beside the bare SQL reading the same rows, their counts
// checked equal before timing, in one run (medians of three rounds taken in turn).
// bench_trip_reports [database [waybills]]: a missing database is built and filled first (with the
// number of waybills given, default 95,000); an existing one is reused.
#include "../reportdata/ReportData.h"
#include "documents/izrakstisana/piegade/PrPavadzimjuKopsavAdresesForm.h"
#include "documents/izrakstisana/piegade/PrReisiSummariForm.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"
#include "platform/db/DataSet.h"

#include <cstdio>

namespace {

int g_pavadzimes = 95000;
constexpr int trPreces = 100000, trMasinas = 50, trKlienti = 200, trParvietojumi = 5000, trRindas = 20;

void piepildit(db::Connection& c) {
    izpildit(
        c, QStringLiteral(
               "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
               "WHILE (I <= 10) DO BEGIN INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (:I, 'Grupa ' || :I); "
               "INSERT INTO N_KLGRUP (ISN, GNOS) VALUES (:I, 'Maršruts ' || :I); I = I + 1; END "
               "I = 1; WHILE (I <= %1) DO BEGIN INSERT INTO N_MASINA (ISN, GNOS, VADITAJS, VALSTS_NR) VALUES "
               "(:I, 'Auto ' || :I, 'Šoferis ' || :I, 'AB-' || :I); I = I + 1; END "
               "I = 1; WHILE (I <= %2) DO BEGIN INSERT INTO N_KLIENT (ISN, GNOS, ISKLGRUPA, ADRESE2) VALUES "
               "(:I, 'Klients ' || :I, MOD(:I, 5) + 1, 'Iela ' || :I); I = I + 1; END "
               "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (1, 'Aģents A'); "
               "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (2, 'Aģents B'); "
               "INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Noliktava'); "
               "INSERT INTO N_DEPART (ISN, GNOS, ADRESE) VALUES (102, 'Veikals', 'Tirgus 1'); "
               "I = 0; WHILE (I < 4) DO BEGIN INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES "
               "(:I + 1, 'Konts ' || :I, :I); I = I + 1; END "
               "I = 1; WHILE (I <= %3) DO BEGIN INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS, "
               "ISPRGRUPA, BRUTOSVARS, LITRAZA, SKKASTE, TARA) VALUES (:I, 'Prece ' || :I, 'A' || :I, 21, "
               "MOD(:I, 10) + 1, 0.5, 1, 12, IIF(MOD(:I, 10) = 0, 'T', 'F')); I = I + 1; END END")
               .arg(trMasinas)
               .arg(trKlienti)
               .arg(trPreces));
    // the reports read the lines alone: the stock ledger is not written while filling
    for (const char* t : {"O_PRCOUT_KUSTIBA", "O_PARPRC_KUSTIBA"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    // a day at a time, the header totals left to one update per day
    const int dienaPavadzimes = (g_pavadzimes + 30) / 31, dienaParv = (trParvietojumi + 30) / 31;
    for (int diena = 1; diena <= 31; ++diena)
        izpildit(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE D "
                "TIMESTAMP = '%1.12.2024'; BEGIN "
                "RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1'); "
                "WHILE (I < %2) DO BEGIN INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, "
                "ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, NELEGALIZ, KOPSUMMA) VALUES (MOD(:I * 7 + %1, %3) + 1, "
                "101, "
                "MOD(:I, 2) + 1, MOD(:I + %1, %4) + 1, MOD(:I, 4) + 1, :D, '%1-' || :I, IIF(MOD(:I, 9) = 0, "
                "'T', 'F'), 60.5) RETURNING ISN INTO :H; J = 0; WHILE (J < %5) DO BEGIN INSERT INTO O_PRCOUT "
                "(ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, MOD(:H * 31 + :J * 977, "
                "%6) + 1, 2, 1.25, 0, 21); J = J + 1; END I = I + 1; END "
                "I = 0; WHILE (I < %7) DO BEGIN INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, ISMASINA, "
                "DATUMS, NR_PAVADZ, KOPSUMMA, NELEGALIZ) VALUES (101, 102, MOD(:I, %4) + 1, :D, 'P%1-' || "
                ":I, "
                "30, 'F') RETURNING ISN INTO :H; J = 0; WHILE (J < %5) DO BEGIN INSERT INTO O_PARPRC "
                "(ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) VALUES (:H, MOD(:H * 17 + :J * "
                "613, %6) + 1, 1, 1, 1.25, 21); J = J + 1; END I = I + 1; END END")
                .arg(diena, 2, 10, QLatin1Char('0'))
                .arg(dienaPavadzimes)
                .arg(trKlienti)
                .arg(trMasinas)
                .arg(trRindas)
                .arg(trPreces)
                .arg(dienaParv));
    for (const char* t : {"O_PRCOUT_KUSTIBA", "O_PARPRC_KUSTIBA"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(t)));
}

// The query as a form opens it: built from the structured conditions, bound, fetched whole.
int atvertVisu(db::Connection& c, const ReisuVaicajums& v) {
    db::DataSet ds(c);
    ds.setSelectSql(v.sql);
    for (const auto& [vards, x] : v.params.items())
        ds.setParam(vards, x);
    ds.open();
    ds.fetchAll();
    return ds.count();
}

// The same statement with the period written in, read row by row.
QString bareSql(const ReisuVaicajums& v) {
    QString s = v.sql;
    s.replace(QStringLiteral(":DAT_NO"), QStringLiteral("'01.12.2024'"));
    s.replace(QStringLiteral(":DAT_LIDZ"), QStringLiteral("'31.12.2024'"));
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) g_pavadzimes = QByteArray(argv[2]).toInt();
    return BenchMain(argc, argv, [&] {
        // only read once filled: built without waiting for the disk at every page
        BenchDataModule dm(argc, argv, QStringLiteral("trip_reports.fdb"), piepildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        dm.d.ISIORGNOS = QStringLiteral("SIA Bench");
        constexpr int reizes = 3;
        ReisuAtskaitesDati d;
        d.DatumsNo = QDate(2024, 12, 1);
        d.DatumsLidz = QDate(2024, 12, 31);
        d.StarpsumPrecGrup = true;

        // each reading once, untimed, its rows counted beside the bare's before it is timed
        const auto vienadi = [](const char* nosaukums, int musu, int bare) {
            if (musu != bare)
                throw std::runtime_error(QStringLiteral("%1: %2 rows against %3 bare")
                                             .arg(QLatin1String(nosaukums))
                                             .arg(musu)
                                             .arg(bare)
                                             .toStdString());
            std::printf("%s: %d lines, as many as the bare's rows\n", nosaukums, musu);
        };
        for (const auto& [nosaukums, v] : {std::pair{"goods part query", PrecuDalasVaicajums(d)},
                                           std::pair{"goods summary query", PrecuSummarasVaicajums(d)}}) {
            int n = 0, bare = 0;
            const auto musu = [&, &v = v] { n = atvertVisu(c, v); };
            const auto bareLasit = [&, &v = v] { bare = lasitVisas(c, bareSql(v)); };
            musu();
            bareLasit();
            vienadi(nosaukums, n, bare);
            atskaisuDati::rinda("bench_trip_reports", nosaukums, laiki(reizes, musu, bareLasit));
        }

        // the forms laid out into pages: the lines they print against the rows the bare reads
        const auto rs = std::make_unique<TPrReisiSummari>(c);
        rs->Dati = d;
        const ReisuVaicajums rv = ReisuSummaruVaicajums(d);
        int n = 0;
        vienadi("trip summary, pages", atskaisuDati::izdrukatasDetalas(rs->QuickRep1.prepare()),
                lasitVisas(c, bareSql(rv)));
        atskaisuDati::rinda(
            "bench_trip_reports", "trip summary, pages",
            laiki(
                reizes, [&] { rs->QuickRep1.prepare(); }, [&] { n = lasitVisas(c, bareSql(rv)); }));

        const auto ad = std::make_unique<TPrPavadzimjuKopsavAdreses>(c);
        ad->Dati = d;
        const ReisuVaicajums av = AdresuDalasVaicajums(d);
        vienadi("address part, pages", atskaisuDati::izdrukatasDetalas(ad->QuickRep1.prepare()),
                lasitVisas(c, bareSql(av)));
        atskaisuDati::rinda(
            "bench_trip_reports", "address part, pages",
            laiki(
                reizes, [&] { ad->QuickRep1.prepare(); }, [&] { n = lasitVisas(c, bareSql(av)); }));
    });
}
