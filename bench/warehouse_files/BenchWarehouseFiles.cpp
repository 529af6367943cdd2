// The warehouse files of the shared report data set (bench_reportdata): its 100,000 goods as the
// marketplace's stock file with one client's prices (every goods item given both articles and a stock
// row in the department; a tenth of them a special discount of the client) and as the warehouse
// system's article files in parts of a thousand, each beside bare SQL reading the same rows, one
// statement a table, and writing the same kind of lines. The
// goods are changed inside a save that is never committed, so the kept data set stays as it was. The
// files are written to disk on both sides; the FTP upload is left out (a server that takes a file at
// once adds the same to both).
// bench_warehouse_files [database]
#include "../reportdata/ReportData.h"
#include "common/aprekini/KlprecCenuAvots.h"
#include "common/output/EquinoxElementi.h"
#include "exchange/warehouse/TirgavaXml.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <QSaveFile>
#include <QTemporaryDir>

namespace {

void rakstit(const QString& cels, const QStringList& rindas) {
    QByteArray dati("\xEF\xBB\xBF");
    for (const QString& r : rindas)
        dati += r.toUtf8() + "\r\n";
    QSaveFile f(cels);
    f.open(QIODevice::WriteOnly);
    f.write(dati);
    f.commit();
}

// The bare stock file: the same goods rows with the same goods columns and their stock, the special
// prices of those goods, the client's group prices and the promotions of the day, each read by one
// statement; the price is the first sale price less the client's special discount.
int bareTirgava(db::Connection& c, int nodala, int klients, const QDate& diena, const QString& cels) {
    const QDateTime d(diena, {});
    QHash<int, double> atlaides;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, ISPRECE, ISKLIENT, KLIENTNODALAFLAG, CENAS_NR, FLAG, CENA_1, ATLAIDE, "
                                      "DAT_NO, DAT_LIDZ FROM O_SPECCENAS WHERE DAT_NO IS NULL OR DAT_LIDZ IS NULL OR "
                                      "(DAT_NO <= :D AND DAT_LIDZ >= :D)"));
        q.setParam(u"D", d);
        for (q.open(); !q.eof(); q.next())
            if (q.field(2).asInt() == klients) atlaides[q.field(1).asInt()] = q.field(7).asDouble();
    }
    {
        db::Query q(c, QStringLiteral("SELECT ISN, ISPRGRUPA, CENAS_NR, FLAG, CENA_1, ATLAIDE, DAT_NO, DAT_LIDZ FROM "
                                      "O_CENASPRGRUPAS WHERE ISKLIENT = :K"));
        q.setParam(u"K", klients);
        for (q.open(); !q.eof(); q.next())
            (void)q.field(5).asDouble();
    }
    {
        db::Query q(c, QStringLiteral("SELECT R.ISN, V.ISN, R.ISPRECE, R.KADA_CENA, V.ISNODALA, R.CENA_NO, R.CENA_UZ, "
                                      "V.AKCIJA_NO, V.AKCIJA_LIDZ, V.AKCNEDOTATL FROM O_PARCPR R JOIN O_PARCPV V ON V.ISN "
                                      "= R.ISPARCPV WHERE V.PZ_VEIDS = 1 AND V.AKCIJA_NO <= :D AND V.AKCIJA_LIDZ >= :D"));
        q.setParam(u"D", d);
        for (q.open(); !q.eof(); q.next())
            (void)q.field(6).asDouble();
    }
    db::Query q(c, QStringLiteral("SELECT P.ISN, P.ARTIKULS, P.ARTIKULS2, (SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T "
                                  "WHERE T.ISPRECE = P.ISN AND T.ISNODALA = :N), P.PARDCENA1, ") +
                       TN_KlprecCenuAvots::PrecesIzvele(QStringLiteral("P"), QStringLiteral("KP_")) +
                       QStringLiteral(" FROM N_KLPREC P WHERE COALESCE(P.ARTIKULS, '') <> '' AND COALESCE(P.ARTIKULS2, "
                                      "'') <> '' AND EXISTS (SELECT 1 FROM O_TEKATLIK T WHERE T.ISPRECE = P.ISN AND "
                                      "T.ISNODALA = :N) ORDER BY P.ARTIKULS, P.ISN"));
    q.setParam(u"N", nodala);
    QStringList r{QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>")};
    int n = 0;
    std::vector<db::Value> rinda;
    for (q.open(); !q.eof(); q.next(), ++n) {
        rinda = q.rowValues();
        const double cena = q.field(4).asDouble() * (1 - atlaides.value(q.field(0).asInt()) / 100);
        r << QStringLiteral("\t<product>") << QStringLiteral("\t\t<ean_code>") + q.field(2).asString() + QStringLiteral("</ean_code>")
          << QStringLiteral("\t\t<supplier_code>") + q.field(1).asString() + QStringLiteral("</supplier_code>")
          << QStringLiteral("\t\t<price>") + core::formatFloat(u"0.00", cena) + QStringLiteral("</price>")
          << QStringLiteral("\t\t<stock>") + core::formatFloat(u"0", q.field(3).asDouble()) + QStringLiteral("</stock>")
          << QStringLiteral("\t</product>");
    }
    rakstit(cels, r);
    return n;
}

// Ours: the export's path, every article record from one statement, files of a thousand.
int musuArtikuli(db::Connection& c, const QString& mape) {
    QStringList r{QStringLiteral("<vision xmlns=\"urn:vision\">"), QStringLiteral("\t<articles>")};
    int dala = 1, skaits = 1, n = 0;
    ArtikuliXMLVisi(c, false, std::nullopt, [&](int, const QStringList& ieraksts) {
        if (skaits % 1000 == 0) {
            r << QStringLiteral("\t</articles>") << QStringLiteral("</vision>");
            rakstit(mape + QStringLiteral("/articles%1.XML").arg(dala++), r);
            r = QStringList{QStringLiteral("<vision xmlns=\"urn:vision\">"), QStringLiteral("\t<articles>")};
            skaits = 1;
        }
        r << ieraksts;
        ++skaits;
        ++n;
    });
    r << QStringLiteral("\t</articles>") << QStringLiteral("</vision>");
    rakstit(mape + QStringLiteral("/articles.XML"), r);
    return n;
}

// Bare: the same columns of every goods item with its group in one statement, a record's lines each.
int bareArtikuli(db::Connection& c, const QString& mape) {
    db::Query q(c, QStringLiteral(
                       "SELECT P.ISN, P.TARA, P.GNOS, P.ISPRGRUPA, P.MERVIENIBA, P.NETTO, P.BRUTOSVARS, P.ARTIKULS, "
                       "P.ARTIKULS2, P.ARTIKULS3, P.ARTIKULS4, P.ARTIKULS5, P.ARTIKULS6, P.ARTIKULS7, P.GARUMS, "
                       "P.PLATUMS, P.AUGSTUMS, P.SKKASTE, P.SKKASTELIELA, P.SKPALETE, P.GABALPRECE, "
                       "P.MUITASKODS_RUS, P.IR_DALAMA, P.PALETE_KARTAS, P.PALETE_H, P.MIN_PASUT, P.KOP_TILPUMS, "
                       "P.DERDIENAS_MAX, P.ZOVADE_TIPS, G.EQUINOXPROCESSINGTYPE FROM N_KLPREC P "
                       "JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE COALESCE(P.TARA, 'F') = 'F' AND "
                       "COALESCE(P.ARTIKULS, '') <> '' ORDER BY P.ISN"));
    QStringList r{QStringLiteral("<vision xmlns=\"urn:vision\">"), QStringLiteral("\t<articles>")};
    int n = 0, dala = 1;
    for (q.open(); !q.eof(); q.next(), ++n) {
        if (n > 0 && n % 999 == 0) {
            r << QStringLiteral("\t</articles>") << QStringLiteral("</vision>");
            rakstit(mape + QStringLiteral("/bare%1.XML").arg(dala++), r);
            r = QStringList{QStringLiteral("<vision xmlns=\"urn:vision\">"), QStringLiteral("\t<articles>")};
        }
        r << QStringLiteral("\t\t<article>") << QStringLiteral("\t\t\t<article_id>") + q.field(0).asString() + QStringLiteral("</article_id>");
        for (int i = 1; i < 30; ++i)
            if (!q.field(i).isNull() && !q.field(i).asString().trimmed().isEmpty())
                r << QStringLiteral("\t\t\t<f%1>").arg(i) + q.field(i).asString().trimmed() + QStringLiteral("</f%1>").arg(i);
        r << QStringLiteral("\t\t</article>");
    }
    r << QStringLiteral("\t</articles>") << QStringLiteral("</vision>");
    rakstit(mape + QStringLiteral("/bare.XML"), r);
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        dm->d.LietotajaVards = QStringLiteral("ADMIN");
        db::SaveScope s(c); // never committed
        const int nodala = atskaisuDati::pirmaNodala;
        const int klients = atskaisuDati::pirmaisKlients;
        c.executeImmediate(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'A' || ISN, ARTIKULS2 = '47' || ISN"),
                           &c.shared());
        c.executeImmediate(QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) SELECT P.ISN, "
                                          "%1, 'F', MOD(P.ISN, 7) FROM N_KLPREC P WHERE NOT EXISTS (SELECT 1 FROM "
                                          "O_TEKATLIK T WHERE T.ISPRECE = P.ISN AND T.ISNODALA = %1)")
                               .arg(nodala),
                           &c.shared());
        c.executeImmediate(QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, ATLAIDE, "
                                          "DAT_NO, DAT_LIDZ) SELECT ISN, %1, 1, 2, 5, '01.01.2000', '31.12.2099' FROM "
                                          "N_KLPREC WHERE MOD(ISN, 10) = 0")
                               .arg(klients),
                           &c.shared());
        QTemporaryDir mape;
        int musu = 0, bare = 0;
        const AbuLaiki t = laiki(
            3,
            [&] {
                const QStringList r =
                    TirgavaRindas(c, dm->d.LietotajaDati(), dm->d.FirmasDati(), nodala, klients, QDate(2024, 12, 31));
                rakstit(mape.filePath(QStringLiteral("Tirgava_LV.xml")), r);
                musu = int(r.size() - 1) / 6;
            },
            [&] { bare = bareTirgava(c, nodala, klients, QDate(2024, 12, 31), mape.filePath(QStringLiteral("bare.xml"))); });
        std::printf("Tirgava_LV.xml, 1 department, client prices: %d goods (bare %d); %.1f ms, bare %.1f ms; ratio "
                    "%.2f (target at most 2)\n",
                    musu, bare, t.medA, t.medB, t.medB > 0 ? t.medA / t.medB : 0.0);
        const AbuLaiki a = laiki(
            3, [&] { musu = musuArtikuli(c, mape.path()); }, [&] { bare = bareArtikuli(c, mape.path()); });
        std::printf("article files: %d goods (bare %d); %.1f ms, bare %.1f ms; ratio %.2f (target at most 2)\n", musu, bare,
                    a.medA, a.medB, a.medB > 0 ? a.medA / a.medB : 0.0);
    });
}
