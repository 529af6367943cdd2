// The synchronisation receiving a month of the report data set (its sales, receiving, transfers and
// returns with every client, goods item, group and department they name) into an empty database, then
// a second run that finds everything in place; beside bare SQL reading the same rows and inserting them
// with keys mapped in memory (and, for the second run, reading them and finding each in the target), in
// one run: three rounds, the sides in turn, medians reported, and each round's two targets checked to
// hold the same rows and quantities; besides, the longest wait for a status line and a run stopped in the
// middle of the sales. Both targets are built without forced writes, so neither side measures
// the disk. bench_sync [database]  (the data set of bench_reportdata; built first when missing)
#include "../reportdata/ReportData.h"
#include "platform/core/Cancelled.h"
#include "schema/tool/Schema.h"
#include "service/sinhronizacija/SinhronizacijaDati.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QDate kNo(2022, 6, 1), kLidz(2022, 6, 30);

SinhronizacijasOpcijas Opcijas() {
    SinhronizacijasOpcijas o;
    o.sanemsana = o.izrakstisana = o.parvietosana = o.atgriezt = true;
    o.nodalas = true;
    o.datumsNo = kNo;
    o.datumsLidz = kLidz;
    return o;
}

std::unique_ptr<db::Connection> Tuksa(const QString& cels) {
    db::ConnectParams p;
    p.database = cels;
    p.forcedWrites = 0;
    return schema::createDatabase(p);
}

// A header kind of the month with its lines.
struct Veids {
    const char* galva;
    const char* datums;
    const char* rindas;
    const char* saite;
    std::vector<std::pair<const char*, const char*>> atsauces; // header column, the table it names
    std::vector<const char*> identitate;                       // besides the date and number
};
const Veids kVeidi[] = {
    {"O_PAVADZ",
     "DAT_PAVADZ",
     "O_PRECE",
     "ISPAVADZ",
     {{"ISKLIENT", "N_KLIENT"}, {"ISNODALA", "N_DEPART"}},
     {"ISKLIENT", "ISNODALA"}},
    {"O_PAVOUT",
     "DATUMS",
     "O_PRCOUT",
     "ISPAVOUT",
     {{"ISKLIENT", "N_KLIENT"}, {"ISNODALA", "N_DEPART"}},
     {"ISKLIENT", "ISNODALA"}},
    {"O_PARPAV",
     "DATUMS",
     "O_PARPRC",
     "ISPARVPAV",
     {{"ISNODALANO", "N_DEPART"}, {"ISNODALAUZ", "N_DEPART"}},
     {"ISNODALANO", "ISNODALAUZ"}},
    {"O_ATGPAV",
     "DATUMS",
     "O_ATGPRC",
     "ISATGPAV",
     {{"ISKLIENT", "N_KLIENT"}, {"ISNODALA", "N_DEPART"}},
     {"ISKLIENT", "ISNODALA"}},
};

db::Params Periods() {
    return {{QStringLiteral("DAT_NO"), kNo}, {QStringLiteral("DAT_LIDZ"), kLidz}};
}

// The keys of `tabula` the month's documents name, as a statement on the source.
QString Nosauktie(const char* tabula) {
    QStringList d;
    for (const Veids& v : kVeidi) {
        const QString perioda = QStringLiteral("%1.%2 BETWEEN :DAT_NO AND :DAT_LIDZ")
                                    .arg(QLatin1String(v.galva), QLatin1String(v.datums));
        if (QLatin1String(tabula) == QLatin1String("N_KLPREC"))
            d << QStringLiteral("SELECT L.ISPRECE FROM %1 L JOIN %2 ON %2.ISN = L.%3 WHERE %4")
                     .arg(QLatin1String(v.rindas), QLatin1String(v.galva), QLatin1String(v.saite), perioda);
        else
            for (const auto& [k, t] : v.atsauces)
                if (QLatin1String(t) == QLatin1String(tabula))
                    d << QStringLiteral("SELECT %1.%2 FROM %1 WHERE %3")
                             .arg(QLatin1String(v.galva), QLatin1String(k), perioda);
    }
    return d.join(QStringLiteral(" UNION "));
}

// The month's lines of a kind (alias L), their headers (H) found through their date.
QString PeriodaRindas(const Veids& v, const char* kolonnas) {
    return QStringLiteral(
               "SELECT %1 FROM %2 L JOIN %3 H ON H.ISN = L.%4 WHERE H.%5 BETWEEN :DAT_NO AND :DAT_LIDZ")
        .arg(QLatin1String(kolonnas), QLatin1String(v.rindas), QLatin1String(v.galva), QLatin1String(v.saite),
             QLatin1String(v.datums));
}

// Bare SQL: prepared inserts of every column both tables have, the keys mapped through hash maps.
class Bare {
public:
    Bare(db::Connection& no, db::Connection& uz) : m_no(no), m_uz(uz), m_tr(uz.newTransaction()) {}

    int rindas = 0;

    void Sanemt() {
        Klasifikators("N_DEPART", QStringLiteral("SELECT * FROM N_DEPART"));
        Klasifikators(
            "N_PRGRUP",
            QStringLiteral("SELECT * FROM N_PRGRUP WHERE ISN IN (SELECT ISPRGRUPA FROM N_KLPREC WHERE "
                           "ISN IN (%1))")
                .arg(Nosauktie("N_KLPREC")));
        // the month's goods and clients as keys, each row then read by its key: a source row tested against
        // the month's lines in a subquery costs a pass over its own lines, every goods item of the firm's
        QSet<qint64> preces, klienti;
        for (const Veids& v : kVeidi) {
            db::Query l(m_no, PeriodaRindas(v, "L.ISPRECE"));
            l.setParams(Periods());
            for (l.open(); !l.eof(); l.next())
                preces.insert(l.field(0).asInt64());
            for (const auto& [k, t] : v.atsauces)
                if (QLatin1String(t) == QLatin1String("N_KLIENT")) {
                    db::Query g(m_no,
                                QStringLiteral("SELECT %2 FROM %1 WHERE %3 BETWEEN :DAT_NO AND :DAT_LIDZ")
                                    .arg(QLatin1String(v.galva), QLatin1String(k), QLatin1String(v.datums)));
                    g.setParams(Periods());
                    for (g.open(); !g.eof(); g.next())
                        klienti.insert(g.field(0).asInt64());
                }
        }
        std::vector<qint64> p(preces.cbegin(), preces.cend());
        std::sort(p.begin(), p.end());
        db::Query razotajs(m_no, QStringLiteral("SELECT ISPRKLIENT FROM N_KLPREC WHERE ISN = :ISN"));
        for (qint64 k : p) {
            razotajs.setParam(u"ISN", k);
            razotajs.open();
            if (!razotajs.eof()) klienti.insert(razotajs.field(0).asInt64());
            razotajs.close();
        }
        std::vector<qint64> kl(klienti.cbegin(), klienti.cend());
        std::sort(kl.begin(), kl.end());
        Pec("N_KLIENT", kl, {});
        Pec("N_KLPREC", p, {{"ISPRGRUPA", "N_PRGRUP"}, {"ISPRKLIENT", "N_KLIENT"}});
        for (const Veids& v : kVeidi) {
            QHash<qint64, qint64> galvas;
            db::Query a(m_no, QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN :DAT_NO AND :DAT_LIDZ")
                                  .arg(QLatin1String(v.galva), QLatin1String(v.datums)));
            a.setParams(Periods());
            for (a.open(); !a.eof(); a.next()) {
                QHash<QString, db::Value> m;
                for (const auto& [k, t] : v.atsauces)
                    m.insert(QLatin1String(k), Karte(t, a.field(QString::fromLatin1(k)).asInt64()));
                galvas.insert(a.field(u"ISN").asInt64(), Ievietot(v.galva, a, m));
            }
            db::Query r(m_no, PeriodaRindas(v, "L.*"));
            r.setParams(Periods());
            for (r.open(); !r.eof(); r.next())
                Ievietot(
                    v.rindas, r,
                    {{QLatin1String(v.saite), galvas.value(r.field(QString::fromLatin1(v.saite)).asInt64())},
                     {QStringLiteral("ISPRECE"), Karte("N_KLPREC", r.field(u"ISPRECE").asInt64())}});
        }
        m_tr->commit();
    }

    // The second run: the month's rows read and each header and named row found in the target.
    void Atrast() {
        m_karte.clear();
        // what the run reads before the documents: the departments and the month's goods groups, each
        // found in the target by name; the clients the headers name are found as they come
        const std::pair<const char*, QString> klasifikatori[] = {
            {"N_DEPART", QStringLiteral("SELECT * FROM N_DEPART")},
            {"N_PRGRUP", QStringLiteral("SELECT * FROM N_PRGRUP WHERE ISN IN (SELECT ISPRGRUPA FROM N_KLPREC "
                                        "WHERE ISN IN (%1))")
                             .arg(Nosauktie("N_KLPREC"))}};
        for (const auto& [t, sql] : klasifikatori) {
            db::Query a(m_no, sql);
            if (a.paramNames().contains(QStringLiteral("DAT_NO"))) a.setParams(Periods());
            for (a.open(); !a.eof(); a.next())
                m_karte[QLatin1String(t)].insert(a.field(u"ISN").asInt64(), Atrast(t, a));
        }
        for (const Veids& v : kVeidi) {
            db::Query a(m_no, QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN :DAT_NO AND :DAT_LIDZ")
                                  .arg(QLatin1String(v.galva), QLatin1String(v.datums)));
            a.setParams(Periods());
            const QString datums = QLatin1String(v.galva) == QLatin1String("O_PAVADZ")
                                       ? QStringLiteral("DAT_SANEM")
                                       : QLatin1String(v.datums);
            QString kur = QStringLiteral("%1 = :D AND NR_PAVADZ = :NR").arg(datums);
            for (const char* k : v.identitate)
                kur += QStringLiteral(" AND %1 = :%1").arg(QLatin1String(k));
            db::Query m(
                m_uz,
                QStringLiteral("SELECT ISN, KOPSUMMA FROM %1 WHERE %2").arg(QLatin1String(v.galva), kur),
                m_tr.get());
            for (a.open(); !a.eof(); a.next()) {
                m.setParam(u"D", a.field(datums).value());
                m.setParam(u"NR", a.field(u"NR_PAVADZ").asString());
                for (const auto& [k, t] : v.atsauces)
                    m.setParam(QString::fromLatin1(k),
                               Atrisinat(t, a.field(QString::fromLatin1(k)).asInt64()));
                m.open();
                if (m.eof()) throw std::runtime_error("bare: a copied document is missing");
                m.close();
                ++rindas;
            }
        }
        m_tr->commit();
    }

private:
    // The target row a source row stands for, by name.
    qint64 Atrast(const char* tabula, const db::Query& avots) {
        auto& m = m_meklet[QLatin1String(tabula)];
        if (!m)
            m = std::make_shared<db::Query>(
                m_uz,
                QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE GNOS = :V ORDER BY ISN + 0")
                    .arg(QLatin1String(tabula)),
                m_tr.get());
        m->setParam(u"V", avots.field(u"GNOS").value());
        m->open();
        const qint64 r = m->eof() ? 1 : m->field(0).asInt64();
        m->close();
        ++rindas;
        return r;
    }

    // A key met first: its source row read and found in the target.
    qint64 Atrisinat(const char* tabula, qint64 avots) {
        if (avots == 0) return 1;
        auto& karte = m_karte[QLatin1String(tabula)];
        if (const auto i = karte.constFind(avots); i != karte.cend()) return *i;
        db::Query a(m_no, QStringLiteral("SELECT * FROM %1 WHERE ISN = :ISN").arg(QLatin1String(tabula)));
        a.setParam(u"ISN", avots);
        a.open();
        const qint64 r = a.eof() ? 1 : Atrast(tabula, a);
        karte.insert(avots, r);
        return r;
    }

    qint64 Karte(const char* tabula, qint64 avots) {
        if (avots == 0) return 1;
        return m_karte.value(QLatin1String(tabula)).value(avots, 1);
    }

    // The rows of `tabula` with the given keys, each read by its key and inserted.
    void Pec(const char* tabula, const std::vector<qint64>& atslegas,
             const std::vector<std::pair<const char*, const char*>>& atsauces) {
        db::Query a(m_no, QStringLiteral("SELECT * FROM %1 WHERE ISN = :ISN").arg(QLatin1String(tabula)));
        for (qint64 k : atslegas) {
            if (k == 0) continue;
            a.setParam(u"ISN", k);
            a.open();
            if (!a.eof()) {
                QHash<QString, db::Value> m;
                for (const auto& [kol, t] : atsauces)
                    m.insert(QLatin1String(kol), Karte(t, a.field(QString::fromLatin1(kol)).asInt64()));
                m_karte[QLatin1String(tabula)].insert(k, Ievietot(tabula, a, m));
            }
            a.close();
        }
    }

    void Klasifikators(const char* tabula, const QString& sql,
                       const std::vector<std::pair<const char*, const char*>>& atsauces = {}) {
        db::Query a(m_no, sql);
        if (a.paramNames().contains(QStringLiteral("DAT_NO"))) a.setParams(Periods());
        for (a.open(); !a.eof(); a.next()) {
            QHash<QString, db::Value> m;
            for (const auto& [k, t] : atsauces)
                m.insert(QLatin1String(k), Karte(t, a.field(QString::fromLatin1(k)).asInt64()));
            if (QLatin1String(tabula) == QLatin1String("N_PRGRUP")) m.insert(QStringLiteral("ISPARENT"), 0);
            m_karte[QLatin1String(tabula)].insert(a.field(u"ISN").asInt64(), Ievietot(tabula, a, m));
        }
    }

    qint64 Ievietot(const char* tabula, const db::Query& avots, const QHash<QString, db::Value>& vertibas) {
        const QString t = QLatin1String(tabula);
        auto i = m_ievietot.find(t);
        if (i == m_ievietot.end()) {
            const QStringList merkis = TabulasKolonnas(m_uz, t);
            QStringList kolonnas;
            for (int n = 0; n < avots.fieldCount(); ++n)
                if (avots.fieldName(n) != QLatin1String("ISN") && merkis.contains(avots.fieldName(n)))
                    kolonnas << avots.fieldName(n);
            m_kolonnas.insert(t, kolonnas);
            i = m_ievietot.insert(
                t, std::make_shared<db::Query>(
                       m_uz,
                       QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3) RETURNING ISN")
                           .arg(t, kolonnas.join(QLatin1Char(',')), kolonnas.join(QStringLiteral(",:"))),
                       m_tr.get()));
        }
        db::Query& q = **i;
        for (const QString& k : m_kolonnas.value(t))
            q.setParam(k, vertibas.contains(k) ? vertibas.value(k) : avots.field(k).value());
        q.exec();
        ++rindas;
        return q.field(0).asInt64();
    }

    db::Connection &m_no, &m_uz;
    std::unique_ptr<db::Transaction> m_tr;
    QHash<QString, QHash<qint64, qint64>> m_karte;
    QHash<QString, std::shared_ptr<db::Query>> m_ievietot, m_meklet;
    QHash<QString, QStringList> m_kolonnas;
};

int Rindas(db::Connection& c) {
    int n = 0;
    for (const char* t : {"N_DEPART", "N_PRGRUP", "N_KLIENT", "N_KLPREC", "O_PAVADZ", "O_PRECE", "O_PAVOUT",
                          "O_PRCOUT", "O_PARPAV", "O_PARPRC", "O_ATGPAV", "O_ATGPRC"})
        n += db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
    return n;
}

// The documents' keys: a run that replaced any would give them new ones.
qint64 Atslegas(db::Connection& c) {
    qint64 n = 0;
    for (const Veids& v : kVeidi)
        n += db::scalar<qint64>(c, QStringLiteral("SELECT COALESCE(SUM(ISN), 0) FROM ") +
                                       QLatin1String(v.galva));
    return n;
}

// The data set was filled with the header totals' triggers off, so its headers carry no total, while the
// target's triggers summed the copied lines: the target's totals are made the source's, as two databases
// of the system agree, so the second run finds every document as it is.
void SaskanotSummas(db::Connection& avots, db::Connection& merkis) {
    for (const Veids& v : kVeidi) {
        const int ar = db::scalar<int>(
            avots,
            QStringLiteral(
                "SELECT COUNT(*) FROM %1 WHERE %2 BETWEEN :DAT_NO AND :DAT_LIDZ AND KOPSUMMA IS NOT NULL")
                .arg(QLatin1String(v.galva), QLatin1String(v.datums)),
            Periods());
        if (ar > 0) throw std::runtime_error("the data set's headers carry totals: no alignment needed");
        izpildit(merkis, QStringLiteral("UPDATE %1 SET KOPSUMMA = NULL").arg(QLatin1String(v.galva)));
    }
}

// The machine's load of the last minute, as /proc/loadavg gives it.
QString Slodze() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 0);
}

// Rounds of each side, in turn: one round, ours first, measured the load of the moment and which
// side warmed the source's cache.
constexpr int reizes = 3;

void Rinda(const char* ko, const std::vector<double>& musu, const std::vector<double>& bare, int rindas) {
    const double m = mediana(musu), b = mediana(bare);
    std::printf(
        "bench_sync: %-34s sync %8.2f s, bare SQL %8.2f s (medians of %d rounds in turn), %8.0f rows/s "
        "against %8.0f, %.2fx\n",
        ko, m, b, int(musu.size()), rindas / m, rindas / b, m / b);
}

// What a target holds, the figures both sides must leave alike: the rows of every copied table and the
// quantities of each kind's lines.
QString Skaitli(db::Connection& c) {
    QStringList l;
    for (const char* t : {"N_DEPART", "N_PRGRUP", "N_KLIENT", "N_KLPREC"})
        l << QStringLiteral("%1 %2")
                 .arg(QLatin1String(t))
                 .arg(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)));
    for (const Veids& v : kVeidi)
        for (const char* t : {v.galva, v.rindas})
            l << QStringLiteral("%1 %2")
                     .arg(QLatin1String(t))
                     .arg(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)));
    for (const Veids& v : kVeidi)
        l << QStringLiteral("%1 pieces %2")
                 .arg(QLatin1String(v.rindas))
                 .arg(db::scalar<double>(c, QStringLiteral("SELECT COALESCE(SUM(DAUDZUMS), 0) FROM ") +
                                                QLatin1String(v.rindas)),
                      0, 'f', 3);
    return l.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& avots = dm->c();
        QTemporaryDir mape;
        const SinhronizacijasOpcijas o = Opcijas();
        int statusaRindas = 0;
        // the longest the clerk waits for the next status line (the window's only sign of life and the
        // point where its Cancel is heard), from the run's start to its end
        QElapsedTimer pedeja;
        double ilgakaisKlusums = 0;
        // the line the longest wait came after ("the end" when the run's end closed it), and the last one
        QString klusumsPec, pedejaRinda;
        const auto klusums = [&](const QString& nakama) {
            if (pedeja.nsecsElapsed() / 1e9 > ilgakaisKlusums) {
                ilgakaisKlusums = pedeja.nsecsElapsed() / 1e9;
                klusumsPec = pedejaRinda + QStringLiteral(" -> ") + nakama;
            }
            pedejaRinda = nakama;
            pedeja.start();
        };
        const StatusaRinda s = [&](const QString& t) {
            ++statusaRindas;
            klusums(t);
        };
        std::unique_ptr<db::Connection> musu, bare;
        std::unique_ptr<Bare> b;
        std::vector<double> pirmie, pirmieBare;
        int tuksas = 0, musuRindas = 0;
        for (int k = 0; k < reizes; ++k) {
            // each round into empty targets of its own; the last round's are kept for the second run
            b.reset();
            musu.reset();
            bare.reset();
            for (const char* f : {"sync.fdb", "bare.fdb"})
                QFile::remove(mape.filePath(QLatin1String(f)));
            musu = Tuksa(mape.filePath(QStringLiteral("sync.fdb")));
            bare = Tuksa(mape.filePath(QStringLiteral("bare.fdb")));
            tuksas = Rindas(*musu);
            b = std::make_unique<Bare>(avots, *bare);
            statusaRindas = 0;
            for (int puse : {k % 2, 1 - k % 2}) {
                if (puse == 0)
                    pirmie.push_back(sekundes([&] {
                        pedeja.start();
                        pedejaRinda = QStringLiteral("the start");
                        SinhronizetPasu(avots, *musu, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, o,
                                        s, [](int) { return true; });
                        klusums(QStringLiteral("the end"));
                    }));
                else
                    pirmieBare.push_back(sekundes([&] { b->Sanemt(); }));
            }
            musuRindas = Rindas(*musu) - tuksas;
            const QString a = Skaitli(*musu), z = Skaitli(*bare);
            if (a != z)
                throw std::runtime_error(
                    QStringLiteral("the two sides did not copy the same rows: sync %1; bare %2")
                        .arg(a, z)
                        .toStdString());
            if (k == 0)
                std::printf("rows added %d, both sides: %s; status lines %d\n", musuRindas, qPrintable(a),
                            statusaRindas);
            // a round at full scale takes minutes: each is written as it ends, with the load beside it
            std::printf("round %d: sync %.2f s, bare SQL %.2f s, longest time without a status line so far "
                        "%.2f s (%s), load %s\n",
                        k + 1, pirmie.back(), pirmieBare.back(), ilgakaisKlusums, qPrintable(klusumsPec),
                        qPrintable(Slodze()));
            std::fflush(stdout);
        }
        Rinda("a month into an empty database", pirmie, pirmieBare, musuRindas);
        std::printf("bench_sync: longest time without a status line %.2f s, between \"%s\"\n",
                    ilgakaisKlusums, qPrintable(klusumsPec));
        {
            // the clerk's stop in the middle of the sales, into an empty target of its own: how long the
            // run takes to end once the stop is heard, and what it leaves (the receiving waybills kept,
            // no sale)
            QFile::remove(mape.filePath(QStringLiteral("stop.fdb")));
            auto apturets = Tuksa(mape.filePath(QStringLiteral("stop.fdb")));
            QElapsedTimer beigas;
            // the 1000th sale, or the middle one of a month with fewer (a tenth of the data set has 240)
            const int pie = std::clamp(
                db::scalar<int>(*musu, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")) / 2, 1, 1000);
            const QString pieRinda = QStringLiteral("O_PAVOUT %1 ").arg(pie);
            const StatusaRinda stop = [&](const QString& t) {
                if (t.startsWith(pieRinda)) {
                    beigas.start();
                    throw core::Cancelled();
                }
            };
            try {
                SinhronizetPasu(avots, *apturets, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, o,
                                stop, [](int) { return true; });
                throw std::runtime_error("the stopped run was not stopped");
            } catch (const core::Cancelled&) {
            }
            const double s = beigas.nsecsElapsed() / 1e9;
            const int pavadzimes =
                          db::scalar<int>(*apturets, QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")),
                      pardosanas =
                          db::scalar<int>(*apturets, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
            if (pardosanas != 0 ||
                pavadzimes != db::scalar<int>(*musu, QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")))
                throw std::runtime_error("the stopped run did not leave the kind under way out whole");
            std::printf("bench_sync: stopped at sale %d, the run ended %.2f s after the stop; receiving "
                        "waybills kept %d, sales %d\n",
                        pie, s, pavadzimes, pardosanas);
            apturets.reset();
            QFile::remove(mape.filePath(QStringLiteral("stop.fdb")));
        }
        SaskanotSummas(avots, *musu);
        const qint64 atslegas = Atslegas(*musu);
        std::vector<double> otrie, otrieBare;
        for (int k = 0; k < reizes; ++k)
            for (int puse : {k % 2, 1 - k % 2}) {
                if (puse == 0) {
                    statusaRindas = 0;
                    otrie.push_back(sekundes([&] {
                        SinhronizetPasu(avots, *musu, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, o,
                                        s, [](int) { return true; });
                    }));
                    if (Rindas(*musu) - tuksas != musuRindas || Atslegas(*musu) != atslegas)
                        throw std::runtime_error("the second run changed the target");
                } else {
                    b->rindas = 0;
                    otrieBare.push_back(sekundes([&] { b->Atrast(); }));
                }
            }
        std::printf("second run: status lines %d, documents found bare %d\n", statusaRindas, b->rindas);
        Rinda("the second run, nothing to do", otrie, otrieBare, b->rindas);
    });
}
