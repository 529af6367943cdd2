// A free report over the year 2024 of the shared report data set (bench_reportdata), goods with their
// summed quantities and amounts, to the browse's first block and to the CSV file; and the nine
// default-sized info panel tiles over the same year. Each beside bare SQL in a read-only snapshot of its
// own, the sides in turn. Ours is the statement the builder makes of the report's ticks over the shipped
// dictionary. The report's bare sums the lines per goods key first and names each key once
// as a hand-written statement does, its first block checked
// equal to the browse's and its CSV, written with the same field texts, byte-equal to the builder's.
// bench_free_report [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/office/CsvWriter.h"
#include "platform/ui/Grid.h"
#include "reports/brevnik/BrevnikBrowse.h"
#include "reports/brevnik/BrevnikDati.h"
#include "reports/brevnik/BrevnikIzvade.h"
#include "reports/infopanelis/InfopanelisDati.h"
#include "schema/tool/Vardnica.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {
const char* const bench = "bench_free_report";
constexpr int reizes = 3;

// A field's text as the builder's output writes it: integers and sums as their shortest decimal-comma
// text, everything else as the engine gives it.
QString Teksts(const db::Query& q, int i) {
    const db::Field f = q.field(i);
    if (f.isNull()) return {};
    switch (q.fieldType(i)) {
    case db::FieldType::Integer:
        return QString::number(f.asInt64());
    case db::FieldType::Real:
        return core::shortestText(f.asDouble(), QLatin1Char(','));
    default:
        return f.asString();
    }
}

QByteArray Saturs(const QString& cels) {
    QFile f(cels);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + cels.toStdString());
    return f.readAll();
}
} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        const auto snap = [&] { return c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot); };
        // the report as a clerk ticks it in the builder over the shipped dictionary: goods name,
        // summed quantity and amount, grouped and sorted by the name, the year's waybills
        QTemporaryDir vardnicasMape;
        db::ConnectParams vp;
        vp.database = vardnicasMape.filePath(QStringLiteral("VIDEVUDODU.GDB"));
        schema::createDictionary(vp);
        const auto vardnica = db::Connection::attach(vp);
        Vardnica v;
        DbfScan(*vardnica, c, QStringLiteral("D_PRCOUT"), v);
        BrevnikStavoklis st;
        st.sakums = QStringLiteral("D_PRCOUT");
        for (const char* l : {"N_KLPREC.GNOS", "O_PRCOUT.DAUDZUMS", "O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA"}) {
            const VardnicasRinda* r = v.piedavatais(QString::fromLatin1(l));
            if (!r) throw std::runtime_error(std::string("the dictionary has no field ") + l);
            ParslegtLauku(st, r->rec);
        }
        for (Atzime& a : st.sumet)
            a.atzimets = true;
        st.grupet.front().atzimets = st.kartot.front().atzimets = true;
        for (const auto& [op, datums] :
             {std::pair{"Lielāks vienāds", "01.01.2024"}, std::pair{"Mazāks vienāds", "31.12.2024"}}) {
            FiltraRinda f;
            f.rec = std::make_shared<MyRec>(v.piedavatais(QStringLiteral("O_PAVOUT.DATUMS"))->rec);
            f.lauks = f.rec->FIELD_DESC;
            f.izteiksme = QString::fromUtf8(op);
            f.piemers = QString::fromLatin1(datums);
            st.filtrs.push_back(f);
        }
        const BrevnikDefinicija def = BrevnikSQL(st, v);
        if (!def.kluda.isEmpty()) throw std::runtime_error(def.kluda.toStdString());
        const QString sql = def.izpildamais;
        const std::vector<MyRec>& ailes = st.ailes;
        std::printf("the builder's statement: %s\n", qPrintable(sql));
        // the same lines by hand: each goods key's lines summed first, the name joined to each key once
        // (grouped again by name, as the builder's statement merges goods of one name)
        const QString bare = QStringLiteral(
            "SELECT K.GNOS, SUM(S.Q), SUM(S.A) FROM (SELECT L.ISPRECE, SUM(L.DAUDZUMS) Q, "
            "SUM(L.DAUDZUMS*L.CENA) A FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS "
            ">= "
            "'01.01.2024' AND H.DATUMS <= '31.12.2024' GROUP BY L.ISPRECE) S JOIN N_KLPREC K ON K.ISN = "
            "S.ISPRECE GROUP BY K.GNOS ORDER BY 1");
        if (ietvert("browse")) {
            TBrevnikBrowse b(nullptr);
            QStringList pirmie, barePirmie;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    b.Sagatavot(c, sql, ailes);
                    db::DataSet& ds = *b.grid()->dataSet();
                    pirmie.clear();
                    for (int r = 0; r < std::min(ds.fetchedCount(), int(db::DataSet::FetchBlock)); ++r) {
                        ds.setRow(r);
                        pirmie << ds.field(0).asString() + u';' + ds.field(1).asString() + u';' +
                                      ds.field(2).asString();
                    }
                },
                [&] {
                    const auto tr = snap();
                    db::Query q(c, bare, tr.get());
                    barePirmie.clear();
                    for (q.open(); barePirmie.size() < db::DataSet::FetchBlock && !q.eof(); q.next())
                        barePirmie << q.field(0).asString() + u';' + q.field(1).asString() + u';' +
                                          q.field(2).asString();
                });
            if (pirmie != barePirmie)
                throw std::runtime_error(
                    "the browse's first block and the bare statement's first rows differ");
            std::printf("free report browse: first %d rows equal\n", int(pirmie.size()));
            atskaisuDati::rinda(bench, "free report to the browse's first block", l);
        }
        if (ietvert("CSV")) {
            const QString fails = QStringLiteral("brivaatskaite.csv");
            const QString bareFails = IzvadesFails(QStringLiteral("brivaatskaite-bare.csv"));
            int rindas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { OutputToCSV(c, fails, sql, ailes); },
                [&] {
                    const auto tr = snap();
                    db::Query q(c, bare, tr.get());
                    office::CsvWriter w(QLatin1Char(';'), office::TextEncoding::Cp1257);
                    QString kluda;
                    if (!w.open(bareFails, &kluda)) throw std::runtime_error(kluda.toStdString());
                    for (const MyRec& r : ailes)
                        w.addField(r.FIELD_DESC);
                    w.addField(QString());
                    w.endLine();
                    rindas = 0;
                    for (q.open(); !q.eof(); q.next(), ++rindas) {
                        for (int i = 0; i < q.fieldCount(); ++i)
                            w.addField(Teksts(q, i).replace(QLatin1Char('%'), QLatin1Char('_')));
                        w.addField(QString());
                        w.endLine();
                    }
                    if (!w.finish(&kluda)) throw std::runtime_error(kluda.toStdString());
                });
            if (Saturs(IzvadesFails(fails)) != Saturs(bareFails))
                throw std::runtime_error("the builder's CSV and the bare statement's differ");
            if (qEnvironmentVariableIsSet("ZOVADE_BENCH_PIRMS")) {
                // once, the statement as the definition file writes it, the named lines grouped as
                // they are (what the builder ran before it summed by key first): the same file
                QString rakstitais;
                for (const QString& r : def.rindas)
                    if (!r.startsWith(QLatin1String("/*"))) rakstitais += r;
                const QString pirmsFails = QStringLiteral("brivaatskaite-pirms.csv");
                QElapsedTimer t;
                t.start();
                OutputToCSV(c, pirmsFails, rakstitais, ailes);
                std::printf("free report CSV by the written statement: %.1f ms, %s\n", double(t.elapsed()),
                            Saturs(IzvadesFails(pirmsFails)) == Saturs(IzvadesFails(fails)) ? "byte-equal"
                                                                                            : "DIFFERENT");
            }
            std::printf("free report CSV: %d rows, the two files byte-equal\n", rindas);
            atskaisuDati::rinda(bench, "free report to CSV", l);
        }
        if (ietvert("tiles")) {
            Flizes f = NoklusetasFlizes(QDate(2024, 6, 1));
            for (int i = 0; i < FlizuSkaits; ++i) {
                f[size_t(i)].veids = i + 1;
                f[size_t(i)].no = QDate(2024, 1, 1);
                f[size_t(i)].lidz = QDate(2024, 12, 31);
            }
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    KrasuGenerators k(1);
                    for (const FlizesIestatijumi& x : f) {
                        chart::Model m;
                        VeidotGrafiku(c, x, m, k);
                    }
                },
                [&] {
                    const auto tr = snap();
                    const db::Params p{
                        {QStringLiteral("DAT_NO"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
                        {QStringLiteral("DAT_LIDZ"), QDateTime(QDate(2024, 12, 31), QTime(0, 0))}};
                    for (const FlizesIestatijumi& x : f) {
                        const GrafikaSQL s = VeidotGrafikaSQL(VeidaKods(VeidaTeksts(x.veids)), {}, {});
                        for (const QString& t : {s.galvenais, s.serijas, s.periodi})
                            if (!t.isEmpty()) lasitVisas(c, t, p, tr.get());
                    }
                });
            atskaisuDati::rinda(bench, "nine info panel tiles over a year", l);
        }
    });
}
