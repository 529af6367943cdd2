// The Sorvelt export of one month of 20,000 issued and 20,000 receiving waybills of 10 lines each over 20
// departments with their posting accounts: the whole run (the workbook written and every waybill marked,
// then the marks cleared untimed for the next round) against bare statements that read the same headers
// and the same line sums.
// bench_accounting_export [database]: the database is built and filled first; the run writes, so a
// database named must not exist yet.
#include "../BenchDataModule.h"
#include "common/data/Epasts.h"
#include "common/data/Lietotajs.h"
#include "exchange/gramatvediba/QuivoEksports.h"
#include "platform/db/Sql.h"
#include "platform/proc/Zip.h"
#include "platform/ui/Busy.h"
#include <QXmlStreamReader>
#include <array>

#include <QDir>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

constexpr int linijas = 10;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    piepilditNodalasUnAgentus(c);
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 300) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PIRCEJS, PIEGADAT) VALUES ('Klients ' || :I, 'K' || :I, '4000' || :I, 'T', 'T');
    INSERT INTO N_KLPREC (GNOS, NODOKLIS, DEPOZITATARA)
    VALUES ('Prece ' || :I, CASE MOD(:I, 4) WHEN 0 THEN 21 WHEN 1 THEN 12 WHEN 2 THEN 5 ELSE 0 END,
            CASE WHEN MOD(:I, 50) = 0 THEN 'T' ELSE 'F' END);
    I = I + 1;
  END
  INSERT INTO O_PAVADZKONTI (VISAS_NODALAS, PRECE_18_D, PRECE_18_K, PRECE_18_PVN) VALUES ('T', '6000', '5310', '5721');
  INSERT INTO O_IZRKONTI (VISAS_NODALAS, PARD_18_D, PARD_18_K, PARD_18_PVN, IEP_D, IEP_K) VALUES ('T', '2310', '6110', '5721', '7110', '2130');
END)"));
    for (const char* dok : {"O_PAVADZ", "O_PAVOUT"}) {
        const bool sanem = QLatin1String(dok) == QLatin1String("O_PAVADZ");
        izpildit(
            c,
            QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K0;
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  WHILE (I < %1) DO BEGIN
    %2
    J = 0;
    WHILE (J < %3) DO BEGIN
      %4
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                .arg(benchIzmers(20000, 200))
                .arg(sanem
                         ? QStringLiteral(
                               "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, "
                               "NELEGALIZ) VALUES (:K0 + MOD(:I * 7, 300), :N0 + MOD(:I, 20), 'S' || :I, "
                               "CAST('01.03.2026' AS TIMESTAMP) + MOD(:I, 31), CAST('01.03.2026' AS "
                               "TIMESTAMP) + MOD(:I, 31), 'F') RETURNING ISN INTO :H;")
                         : QStringLiteral(
                               "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, NELEGALIZ) "
                               "VALUES (:K0 + MOD(:I * 7, 300), :N0 + MOD(:I, 20), 'I' || :I, "
                               "CAST('01.03.2026' AS TIMESTAMP) + MOD(:I, 31), 'F') RETURNING ISN INTO :H;"))
                .arg(linijas)
                .arg(sanem ? QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, "
                                            "ATLAIDE, NODOKLIS) VALUES (:H, :P0 + MOD(:I + :J * 13, 300), "
                                            "1 + :J, 1.25 + MOD(:I, 17), 0, 21);")
                           : QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, "
                                            "PIECENOJ, NODOKLIS, IEP_CENA) VALUES (:H, :P0 + MOD(:I + :J * "
                                            "13, 300), 1 + :J, 2.5 + MOD(:I, 17), 0, 21, 1.1);")));
    }
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// What the bare reads: the headers with their client, bank and department, and the same line sums, by
// rate and deposit flag; it gives each waybill's total of its sums and their VAT (an issued one's also its
// header's purchase sum, its cost row), by its kind and number
// ("S" receiving, "I" issued), and the keys read, to be compared with what ours wrote and marked.
struct BareSummas {
    std::map<QString, double> summas;
    QStringList atslegas;
};
BareSummas bare(db::Connection& c) {
    BareSummas r;
    const QString periods = QStringLiteral("BETWEEN '01.03.2026' AND '31.03.2026'");
    // the header columns the export reads of each kind
    const char* const sanem =
        "H.ISN, H.NR_PAVADZ, H.DAT_SANEM, H.PZ_SERIJA, H.DAT_PAVADZ, H.APM_LIDZ, H.ISNODALA, "
        "H.BEZPVNSUMMA, H.PVNSUMMA, H.TARA_IZM, H.TARAS_18, H.TRANSP_IZM, H.TRANSP_18, "
        "H.CITAS_IZM, H.CITAS_2, H.CITAS_3, H.VALUTBEZPVNSUM, H.PREC_DEB, H.PREC_KRED, "
        "H.PRPVN_DEB, H.PRPVN_KRED, H.ES_PAVADZIME, K.PERSONA";
    const char* const izr =
        "H.ISN, H.NR_PAVADZ, H.DATUMS, H.PZ_SERIJA, H.APM_LIDZ, H.ISNODALA, H.BEZPVNSUMMA, "
        "H.PVNSUMMA, H.IEPBEZPVNSUMMA, H.PREC_DEB, H.PREC_KRED, H.PRPVN_DEB, H.PRPVN_KRED, "
        "H.PAVADZ_VAL, H.VAL_KURSS";
    for (const auto& [galva, rindas, atslega, datums, atlaide, kolonnas, veids] :
         {std::tuple{"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_SANEM", "ATLAIDE", sanem, "S"},
          std::tuple{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS", "PIECENOJ", izr, "I"}}) {
        std::map<qint64, QString> numuri;
        {
            db::Query q(c,
                        QStringLiteral(
                            "SELECT %3, K.GNOS, K.KONTS, K.IDKODS, K.REGNR, K.PVNKODS, K.ADRESE, B.GNOS, "
                            "B.KODS, D.KODS FROM %1 H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_DEPART D "
                            "ON D.ISN = H.ISNODALA LEFT JOIN N_BANKA B ON B.ISN = K.ISBANKA WHERE H.%2 ")
                                .arg(QLatin1String(galva), QLatin1String(datums), QLatin1String(kolonnas)) +
                            periods);
            for (q.open(); !q.eof(); q.next()) {
                numuri[q.field(0).asInt64()] = QLatin1String(veids) + q.field(1).asString();
                // an issued waybill's cost row, from its header's purchase sum
                if (QLatin1String(veids) == QLatin1String("I"))
                    r.summas[numuri[q.field(0).asInt64()]] += q.field(8).asDouble();
                r.atslegas << QStringLiteral("%1|%2").arg(QLatin1String(veids)).arg(q.field(0).asInt64());
            }
        }
        db::Query q(c,
                    QStringLiteral("SELECT L.%3, L.NODOKLIS, P.DEPOZITATARA, SUM(L.CENA * L.DAUDZUMS * (1 + "
                                   "L.%5 / 100)), SUM(L.CENA * L.DAUDZUMS * (1 + L.%5 / 100) * L.NODOKLIS / "
                                   "100) FROM %2 L JOIN N_KLPREC P ON P.ISN = L.ISPRECE JOIN %1 H ON H.ISN = "
                                   "L.%3 WHERE H.%4 ")
                            .arg(QLatin1String(galva), QLatin1String(rindas), QLatin1String(atslega),
                                 QLatin1String(datums), QLatin1String(atlaide)) +
                        periods + QStringLiteral(" GROUP BY 1, 2, 3"));
        for (q.open(); !q.eof(); q.next())
            r.summas[numuri[q.field(0).asInt64()]] += q.field(3).asDouble() + q.field(4).asDouble();
    }
    r.atslegas.sort();
    return r;
}

// What ours wrote: each waybill's total of the workbook's sums (its sums and VAT rows), by its kind and
// number, as the bare's: within a cent a sum row of the bare's (each row is rounded to the cent) it is
// given as the bare's, so that only a waybill apart, missing or extra shows.
QStringList darbaGramatasSummas(const QString& fails, const std::map<QString, double>& bare) {
    // the sheet read straight from its XML (past the cells the spreadsheet import takes): each row's
    // NUMURS (D), SUMMA (G) and OPERAC (L), the title row left out
    QStringList nosaukumi;
    QString kluda;
    if (!proc::zipEntryNames(fails, nosaukumi, &kluda))
        throw std::runtime_error("accounting_export: the workbook cannot be read: " + kluda.toStdString());
    QByteArray xml;
    for (const QString& n : nosaukumi)
        if (n.startsWith(QLatin1String("xl/worksheets/")) && n.endsWith(QLatin1String(".xml"))) {
            proc::zipReadEntry(fails, n, xml, &kluda);
            break;
        }
    std::vector<std::array<QString, 3>> rindas;
    QXmlStreamReader x(xml);
    QString kolonna, teksts;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("row")) rindas.emplace_back();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            kolonna = x.attributes().value(QLatin1String("r")).toString();
            while (!kolonna.isEmpty() && kolonna.back().isDigit())
                kolonna.chop(1);
            teksts.clear();
        }
        if (x.isCharacters() && !rindas.empty()) teksts += x.text();
        if (x.isEndElement() && x.name() == QLatin1String("c") && !rindas.empty()) {
            const int i = kolonna == QLatin1String("D")   ? 0
                          : kolonna == QLatin1String("G") ? 1
                          : kolonna == QLatin1String("L") ? 2
                                                          : -1;
            if (i >= 0) rindas.back()[size_t(i)] = teksts;
        }
    }
    if (x.hasError())
        throw std::runtime_error("accounting_export: the sheet's XML: " + x.errorString().toStdString());
    std::map<QString, std::pair<double, int>> musu;
    for (size_t i = 1; i < rindas.size(); ++i) {
        const auto& rinda = rindas[i];
        const QString veids =
            rinda[2].contains(QStringLiteral("saņemšana")) ? QStringLiteral("S") : QStringLiteral("I");
        auto& m = musu[veids + rinda[0]];
        m.first += rinda[1].toDouble();
        ++m.second;
    }
    QStringList r;
    for (const auto& [nr, m] : musu) {
        const auto b = bare.find(nr);
        const double v =
            b != bare.end() && std::abs(b->second - m.first) <= 0.01 * m.second ? b->second : m.first;
        r << QStringLiteral("%1|%2").arg(nr, QString::number(v, 'f', 2));
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("accounting_export.fdb"), piepildit, BenchDb::Fresh,
                           true);
        db::Connection& c = dm.c();
        QTemporaryDir mape;
        QuivoDarbs d;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.defPvn = 21;
        d.katalogs = mape.path();
        d.veidi.sanemsana = d.veidi.izrakstisana = true;
        NeSutitEpastu pasts;
        QuivoRezultats r;
        std::vector<double> dzesana;
        const Lietotajs bencher{.LietotajaVards = QStringLiteral("BENCH"),
                                .LietotajaTiesibas = benchRakstitajuTiesibas()};
        // each round: ours' run, its marks and workbook kept, the marks then cleared untimed; the bare's
        // reads; what each left compared after the round
        BareSummas bs;
        QStringList atzimetas;
        const auto musu = [&](int) {
            const double t =
                sekundes([&] { r = EksportetUzSorvelt(c, bencher, d, ui::noProgress(), pasts); });
            atzimetas =
                rinduTeksti(c, QStringLiteral("SELECT 'S', ISN FROM O_PAVADZ WHERE QUIVO_EXPORT = 'T' "
                                              "UNION ALL SELECT 'I', ISN FROM O_PAVOUT WHERE "
                                              "QUIVO_EXPORT = 'T'"));
            atzimetas.sort();
            QuivoVeidi v;
            v.sanemsana = v.izrakstisana = true;
            dzesana.push_back(
                sekundes([&] { DzestEksportaPazimes(c, bencher, d.no, d.lidz, QuivoAtlase(), v); }) * 1000);
            return t;
        };
        const auto tirais = [&](int) { return sekundes([&] { bs = bare(c); }); };
        const KartuMedianas l = kartasPamisus(
            "accounting_export: the waybills marked, then each waybill's sums and VAT in the workbook",
            benchReizes(3), musu, tirais, [&](int, bool m) {
                if (m) return atzimetas + darbaGramatasSummas(r.fails, bs.summas);
                QStringList b = bs.atslegas;
                for (const auto& [nr, v] : bs.summas)
                    b << QStringLiteral("%1|%2").arg(nr, QString::number(v, 'f', 2));
                return b;
            });
        std::printf("waybills %d, rows %d, each waybill marked and its sums alike; clearing their marks "
                    "(untimed) %.0f ms\n",
                    r.dokumenti, r.rindas, mediana(dzesana));
        std::printf("export: median %.0f ms; bare: median %.0f ms (%d rounds in turn); ratio %.2f\n",
                    l.musu * 1000, l.bare * 1000, l.kartas, l.attieciba());
    });
}
