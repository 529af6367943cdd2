// A 10,000-record Mirdex file and a 10,000-row workbook imported into receiving waybills (checks, the
// writer's lines, stock and log rows, one transaction per file), against bare SQL doing the same work:
// the file read, its articles looked up in blocks, the last purchase price of the records without a
// price, then the same inserts, stock updates and log rows and the totals once. Three rounds, the
// sides in turn (the first changing each round), each run into a waybill of its own; the waybills'
// figures of the two sides are checked equal.
// bench_receiving_import [database [records]]: a new database is built and filled each run.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "common/helpers/Mirdex.h"
#include "documents/sanemsana/SanemImporti.h"
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int precuSkaits = 10000;
const int reizes = benchReizes(3);

void piepilditImportam(db::Connection& c) {
    // every goods item was received once before, at the price the files carry, so the records
    // without a price find a last purchase price and both sides' waybills come to the same sums
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE H INTEGER;
DECLARE X INTEGER;
BEGIN
  X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1');
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Piegādātājs', 'PIEG', 'F', 'T');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'M' || :I, 1, 21);
    I = I + 1;
  END
  INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, ISNODALA, ISKLIENT, NELEGALIZ)
    SELECT 'B0', CAST('YESTERDAY' AS DATE), CAST('YESTERDAY' AS DATE), MAX(D.ISN), MAX(K.ISN), 'F'
    FROM N_DEPART D CROSS JOIN N_KLIENT K RETURNING ISN INTO :H;
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS)
    SELECT :H, ISN, 1, 1.5, 0, 21 FROM N_KLPREC;
END)")
                    .arg(precuSkaits));
    izpildit(c, QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
}

// A file's line as the bare side has it: the article, the quantity and the price when given.
struct BareRinda {
    QString artikuls;
    double daudzums = 0;
    std::optional<double> cena;
};

// The bare statements of one file: the goods of its articles (fifty a statement), the last purchase
// price where a line has none, then per line the insert, the stock and the log row, and the totals
// once; every statement prepared once.
class BareImports {
public:
    BareImports(db::Connection& c, int nodala) : m_c(c), m_nodala(nodala) {}

    void ierakstit(int galva, const QDate& d, const std::vector<BareRinda>& rindas) {
        db::SaveScope s(m_c);
        ImportaSummas summas(m_c);
        const QHash<QString, std::pair<int, double>> preces = atrast(rindas);
        db::Query cena(m_c, QStringLiteral("SELECT FIRST 1 O_PAVADZ.ISN, O_PRECE.CENA FROM O_PRECE JOIN "
                                           "O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE DAT_SANEM+0 < "
                                           ":D AND O_PRECE.ISPRECE = :P AND O_PAVADZ.ISNODALA = :N ORDER BY "
                                           "DAT_SANEM DESC, O_PAVADZ.ISN DESC, O_PRECE.ISN DESC"));
        db::Query parv(m_c, QStringLiteral("SELECT FIRST 1 O_PARPAV.ISN, O_PARPRC.CENA FROM O_PARPRC JOIN "
                                           "O_PARPAV ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV WHERE "
                                           "O_PARPAV.DATUMS+0 < :D AND O_PARPAV.DATUMS+0 > :J AND "
                                           "O_PARPRC.ISPRECE = :P AND O_PARPAV.ISNODALAUZ = :N ORDER BY "
                                           "O_PARPAV.DATUMS DESC, O_PARPAV.ISN DESC, O_PARPRC.ISN DESC"));
        db::Query ins(m_c, QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, "
                                          "NODOKLIS, PARD_CENA, ISSERTIF, VALUTA, VAL_KURSS, IEVDAT, "
                                          "IEVKODS) VALUES (:H, :P, :Q, :C, 0, :V, 0, 1, '', 1, :T, "
                                          "'BENCH') RETURNING ISN"));
        db::Query atl(m_c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, :Q, 'F', 1)"));
        db::Query log(m_c, QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, "
                                          "NUMURS, BAZE, ISN_BAZE, PIEZIMES, ISPRECE) VALUES ('J', 'BENCH', "
                                          ":T, :D, 'B', 'O_PRECE', :I, 'A', :P)"));
        const QDateTime diena(d, QTime(0, 0));
        for (const BareRinda& r : rindas) {
            const auto p = preces.constFind(r.artikuls);
            if (p == preces.constEnd()) continue;
            const int prece = p->first;
            double c = 0;
            if (r.cena) {
                c = *r.cena;
            } else {
                cena.setParams({{"D", d.addDays(1)}, {"P", prece}, {"N", m_nodala}});
                cena.open();
                QDateTime kad(QDate(1900, 1, 1), QTime(0, 0));
                if (!cena.eof()) c = cena.field(1).asDouble();
                cena.close();
                parv.setParams({{"D", d.addDays(1)}, {"J", kad}, {"P", prece}, {"N", m_nodala}});
                parv.open();
                if (!parv.eof()) c = parv.field(1).asDouble();
                parv.close();
            }
            const QDateTime tagad = QDateTime::currentDateTime();
            ins.setParams(
                {{"H", galva}, {"P", prece}, {"Q", r.daudzums}, {"C", c}, {"V", p->second}, {"T", tagad}});
            ins.open();
            const int isn = ins.field(0).asInt();
            ins.close();
            atl.setParams({{"P", prece}, {"N", m_nodala}, {"Q", r.daudzums}});
            atl.exec();
            log.setParams({{"T", tagad}, {"D", diena}, {"I", isn}, {"P", prece}});
            log.exec();
        }
        summas.Pievienot(galva);
        summas.Aprekinat();
        s.commit();
    }

    int galva(int klients, const QString& nr, const QDate& d) {
        return int(db::insertReturning(
            m_c,
            QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, ISNODALA, "
                           "ISKLIENT, NELEGALIZ) VALUES (:NR, :D, :D, :N, :K, 'F') RETURNING ISN"),
            {{"NR", nr}, {"D", d}, {"N", m_nodala}, {"K", klients}}));
    }

private:
    // the goods and VAT rate of every article, fifty articles a statement
    QHash<QString, std::pair<int, double>> atrast(const std::vector<BareRinda>& rindas) {
        QStringList visi;
        QHash<QString, std::pair<int, double>> rez;
        for (const BareRinda& r : rindas)
            if (!rez.contains(r.artikuls)) {
                rez.insert(r.artikuls, {});
                visi << r.artikuls;
            }
        rez.clear();
        constexpr int bloks = 50;
        QStringList vietas;
        for (int i = 0; i < bloks; ++i)
            vietas << QStringLiteral(":A%1").arg(i);
        db::Query q(m_c, QStringLiteral("SELECT ISN, ARTIKULS, NODOKLIS FROM N_KLPREC WHERE ARTIKULS IN (%1)")
                             .arg(vietas.join(QStringLiteral(", "))));
        for (qsizetype no = 0; no < visi.size(); no += bloks) {
            for (int i = 0; i < bloks; ++i)
                q.setParam(QStringLiteral("A%1").arg(i), visi[no + i < visi.size() ? no + i : no]);
            for (q.open(); !q.eof(); q.next())
                rez.insert(q.field(1).asString().trimmed(), {q.field(0).asInt(), q.field(2).asDouble()});
            q.close();
        }
        return rez;
    }

    db::Connection& m_c;
    int m_nodala;
};

// The bare reading of a Mirdex file's goods records (its header holds the waybill's number).
std::vector<BareRinda> bareMirdex(const QByteArray& baiti) {
    std::vector<BareRinda> rez;
    for (const QByteArray& l : baiti.split('\n')) {
        const QList<QByteArray> f = l.trimmed().split(',');
        if (f.size() < 4 || f[1] == "X") continue;
        BareRinda r;
        r.artikuls = QString::fromLatin1(f[2]);
        r.daudzums = f[3].toDouble();
        if (f.size() > 4) r.cena = f[4].toDouble();
        rez.push_back(r);
    }
    return rez;
}

// A waybill's lines, their quantity and their sum, to hold the two sides' waybills against each other.
QString skaitli(db::Connection& c, int galva) {
    db::Query q(c, QStringLiteral("SELECT COUNT(*), SUM(DAUDZUMS), SUM(DAUDZUMS * CENA), SUM(NODOKLIS) FROM "
                                  "O_PRECE WHERE ISPAVADZ = :H"));
    q.setParam(u"H", galva);
    q.open();
    return QStringLiteral("%1 lines, %2 pcs, %3 EUR, VAT %4")
        .arg(q.field(0).asInt())
        .arg(q.field(1).asDouble(), 0, 'f', 3)
        .arg(q.field(2).asDouble(), 0, 'f', 2)
        .arg(q.field(3).asDouble(), 0, 'f', 0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [argc, argv] {
        const int ierakstu = argc > 2 ? QByteArray(argv[2]).toInt() : benchIzmers(precuSkaits, 500);
        BenchDataModule dm(argc, argv, QStringLiteral("receiving_import.fdb"), piepilditImportam,
                           BenchDb::Fresh);
        db::Connection& c = dm.c();
        RegistretPrecuSaites(); // the goods lookup the writers call, as the program wires it
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        const int klients =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE IDKODS = 'PIEG'"));
        const QDate sodien = QDate::currentDate();
        QTemporaryDir mape;
        BareImports bare(c, nodala);

        // Mirdex: one header, then goods records of kind A with a price, every tenth without one
        auto mirdexFails = [&](const QString& nr) {
            QByteArray m = "00001,X," + nr.toLatin1() + ",PIEG\r\n";
            for (int i = 0; i < ierakstu; ++i)
                m += (i % 10 ? QStringLiteral("%1,A,M%2,2,1.5\r\n") : QStringLiteral("%1,A,M%2,2\r\n"))
                         .arg(i % 100000, 5, 10, QLatin1Char('0'))
                         .arg(i % precuSkaits)
                         .toLatin1();
            return m;
        };
        MirdexImports mi;
        mi.faila = mape.filePath(QStringLiteral("BENCH.BAR"));
        mi.nodala = nodala;
        mi.agents = 1;
        mi.sodien = sodien;
        std::vector<int> musu, bareGalvas;
        int mirdexRindas = 0, kartaM = 0, kartaB = 0;
        const AbuLaiki m = laiki(
            reizes,
            [&] {
                const QByteArray f = mirdexFails(QStringLiteral("BM%1").arg(++kartaM));
                const MirdexRezultats r = ImportetMirdex(dm.d, c, dm.d.LietotajaDati(), dm.d.FirmasDati(),
                                                         LasitMirdex(f, mi.faila), mi);
                mirdexRindas = r.rindas;
                musu.push_back(r.pavadzimes.empty() ? 0 : r.pavadzimes.front());
            },
            [&] {
                const QByteArray f = mirdexFails(QStringLiteral("BB%1").arg(++kartaB));
                const std::vector<BareRinda> rindas = bareMirdex(f);
                db::SaveScope s(c);
                bareGalvas.push_back(bare.galva(klients, QStringLiteral("BB%1").arg(kartaB), sodien));
                s.commit();
                bare.ierakstit(bareGalvas.back(), sodien, rindas);
            });

        // a workbook of the same rows, each run into a waybill of its own made beforehand
        const QString gramata = mape.filePath(QStringLiteral("bench.xlsx"));
        {
            office::XlsxWriter x(gramata);
            x.addSheet(QStringLiteral("Dati"));
            x.writeRow({"Artikuls", "Daudz", "Cena"});
            for (int i = 0; i < ierakstu; ++i)
                x.writeRow({QStringLiteral("M%1").arg(i % precuSkaits), 2, 1.5});
            if (!x.close()) throw core::Error(QStringLiteral("darbgrāmata"));
        }
        std::vector<int> gMusu, gBare;
        for (int i = 0; i < reizes; ++i) {
            db::SaveScope s(c);
            gMusu.push_back(bare.galva(klients, QStringLiteral("BX%1").arg(i), sodien));
            gBare.push_back(bare.galva(klients, QStringLiteral("BY%1").arg(i), sodien));
            s.commit();
        }
        int gramatasRindas = 0;
        size_t nM = 0, nB = 0;
        const AbuLaiki g = laiki(
            reizes,
            [&] {
                gramatasRindas = ImportetDarbaGramatu(dm.d, c, dm.d.LietotajaDati(), dm.d.FirmasDati(),
                                                      gMusu[nM++], LasitDarbaGramatu(gramata), {});
            },
            [&] {
                office::SheetTable lapa;
                if (!office::SheetReader::readSheet(gramata, {}, lapa, nullptr))
                    throw core::Error(QStringLiteral("darbgrāmata"));
                std::vector<BareRinda> rindas;
                for (const auto& v : std::as_const(lapa.rows))
                    rindas.push_back({v.value(0).toString(), v.value(1).toDouble(), v.value(2).toDouble()});
                bare.ierakstit(gBare[nB++], sodien, rindas);
            });

        // every waybill of ours holds what the bare side's holds
        int atskiras = 0;
        for (int i = 0; i < reizes; ++i)
            for (const auto& [a, b] : {std::pair{musu[size_t(i)], bareGalvas[size_t(i)]},
                                       std::pair{gMusu[size_t(i)], gBare[size_t(i)]}}) {
                const QString sa = skaitli(c, a), sb = skaitli(c, b);
                if (sa != sb) {
                    ++atskiras;
                    std::fprintf(stderr, "waybills differ: ours %s, bare %s\n", qPrintable(sa),
                                 qPrintable(sb));
                }
            }
        std::printf("Mirdex records: %d (lines %d; %s)\nthrough the import: %.3f s (median of %d)\nbare SQL: "
                    "%.3f s\nratio of medians: %.2f\n",
                    ierakstu, mirdexRindas, qPrintable(skaitli(c, musu.back())), m.medA / 1000, reizes,
                    m.medB / 1000, m.medA / m.medB);
        std::printf("workbook rows: %d (lines %d; %s)\nthrough the import: %.3f s (median of %d)\nbare SQL: "
                    "%.3f s\nratio of medians: %.2f\n",
                    ierakstu, gramatasRindas, qPrintable(skaitli(c, gMusu.back())), g.medA / 1000, reizes,
                    g.medB / 1000, g.medA / g.medB);
        std::printf("the two sides' waybills: %s\n", atskiras ? "DIFFER" : "equal");
        if (mirdexRindas != ierakstu || gramatasRindas != ierakstu)
            throw std::runtime_error(QStringLiteral("the imports wrote %1 and %2 lines of %3 records")
                                         .arg(mirdexRindas)
                                         .arg(gramatasRindas)
                                         .arg(ierakstu)
                                         .toStdString());
        if (atskiras) throw std::runtime_error("the two sides' waybills differ");
    });
}
