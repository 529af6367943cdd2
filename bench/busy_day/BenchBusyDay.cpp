// A busy day through the Firebird server: N workstations (processes, each with its own connections)
// save receiving and sales waybills of 20 lines of goods they all share, for a while, through the
// document writers inside the whole-document retry; then the same through a bare driver of the same
// statements that retries whole documents itself, the two taking turns over three rounds; and, as a
// third side, the receiving waybills entered as the clerk enters them, a line at a time through the
// receiving window's line save (each line a save of its own), beside the same sales waybills; and, as a
// fourth side, the waybills written by the imports' own saves: receiving waybills as the bar module's
// file import writes them, and sales waybills whose lines the cash register's booking writes in its
// unit (the header and its number saved first). Each run starts on a fresh database. Prints
// documents/s, p50/p95 of a save (retries included), attempts per saved document and the p95 of the
// documents saved at their first attempt, lines lost (saved waybills short of a line: must be
// 0), saves refused after every retry and refused per 1,000 saves, whether the sales numbers are
// unique and gapless, and whether the current stock equals its rebuild from the documents.
// Needs the server: eval "$(scripts/fbserver start)"; then bench_busy_day [seconds] [workstations ...]
// (ZOVADE_BUSY_DAY_GOODS sets how many goods they share, 2,000 by default; ZOVADE_BUSY_DAY_LINES the
// lines of a waybill, 20 by default; ZOVADE_BUSY_DAY_SIDES which sides run, "writers,bare,lines" by
// default, "imports" the fourth).
#include "../BenchDataModule.h"
#include "../TiesaPavadzime.h"
#include "app/PrecuSaites.h"
#include "common/data/Lietotajs.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Mirdex.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "documents/sanemsana/SanemImporti.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

namespace {

const int precuSkaits = [] {
    const int n = qEnvironmentVariableIntValue("ZOVADE_BUSY_DAY_GOODS");
    return n >= 20 ? n : 2000;
}();
const int rinduSkaits = [] {
    const int n = qEnvironmentVariableIntValue("ZOVADE_BUSY_DAY_LINES");
    return n >= 1 && n <= precuSkaits ? n : 20;
}();
const QDate diena(2024, 3, 10);

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Veikals');
  INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs un piegādātājs');
  INSERT INTO O_PZ_NUMURI (VEIDS, SERIJA) VALUES (1, '');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES ('Prece ' || :I, 'D' || :I, 1,
      21, 1.21);
    I = I + 1;
  END
END)")
                    .arg(precuSkaits));
    // every goods item has its stock row in the department, as on a working database
    izpildit(c,
             QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) SELECT K.ISN, "
                            "(SELECT MAX(ISN) FROM N_DEPART), 'F', 0 FROM N_KLPREC K WHERE K.ISN > 1"));
}

struct Dati {
    int p0 = 0, nodala = 0, klients = 0;
};

Dati dati(db::Connection& c) {
    return {db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1")),
            db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART")),
            db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_KLIENT"))};
}

// 20 different goods of the shared ones.
std::vector<int> preces(const Dati& d) {
    std::vector<int> r;
    while (r.size() < size_t(rinduSkaits)) {
        const int p = d.p0 + int(QRandomGenerator::global()->bounded(precuSkaits));
        if (std::find(r.begin(), r.end(), p) == r.end()) r.push_back(p);
    }
    return r;
}

// The sales number as the last step of the save, after the lines and their stock: the range is
// locked only while the save commits.
void pardosanasNumurs(db::Connection& c, int galva) {
    int atbilde = 0;
    PieskirtPZNumuruPedejo(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, galva, QString(),
                           atbilde);
}

int rakstitaji_(TMainFormDati& m, const Dati& d, bool izr, const std::vector<int>& p, const QString& nr,
                int& meginajumi) {
    db::Connection& c = *m.ZOVADE_DB;
    int isn = 0;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        ++meginajumi;
        if (izr) {
            TO_prcoutTable w(c, m.LietotajaDati());
            w.ISKLIENT = d.klients;
            w.ISNODALA = d.nodala;
            w.DATUMS = diena;
            w.KustetAtlikumu = true;
            w.CENA = 1;
            w.DAUDZUMS = 1;
            w.O_PAVOUTInsert();
            for (int x : p) {
                w.ISPRECE = x;
                w.O_PRCOUTInsert();
            }
            w.Saglabat();
            isn = w.ISPAVOUT;
            pardosanasNumurs(c, isn);
        } else {
            TO_preceTable w(c, m.LietotajaDati(), m.FirmasDati());
            w.ISKLIENT = d.klients;
            w.ISNODALA = d.nodala;
            w.DAT_SANEM = diena;
            w.NR_PAVADZ = nr;
            w.CENA = 1;
            w.DAUDZUMS = 1;
            w.O_PAVADZInsert();
            for (int x : p) {
                w.ISPRECE = x;
                w.O_PRECEInsert();
            }
            w.Saglabat();
            isn = w.ISPAVADZ;
        }
    });
    return isn;
}

// A receiving waybill as the clerk enters it: the header, then each line through the window's line
// save, which commits it alone. A line refused after its retries is printed as a refused save; the
// waybill keeps the lines saved. Answers the header's key and counts the saves and the lines saved.
int rindam(TMainFormDati& m, const Dati& d, const std::vector<int>& p, const QString& nr, int& saglabatas,
           int& meginajumi) {
    db::Connection& c = *m.ZOVADE_DB;
    int isn = 0;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        ++meginajumi;
        TO_preceTable w(c, m.LietotajaDati(), m.FirmasDati());
        w.ISKLIENT = d.klients;
        w.ISNODALA = d.nodala;
        w.DAT_SANEM = diena;
        w.NR_PAVADZ = nr;
        w.O_PAVADZInsert();
        w.Saglabat();
        isn = w.ISPAVADZ;
    });
    To_pavadzDati dati(c);
    db::DataSet& r = dati.O_PRECE;
    r.setParam(QStringLiteral("ISPAVADZ"), isn);
    r.open();
    const PavadzRindasGalva g{d.nodala, d.klients, diena, QStringLiteral("F"), nr};
    for (int x : p) {
        r.append();
        r.field(u"ISPAVADZ").setValue(isn);
        r.field(u"ISPRECE").setValue(x);
        r.field(u"DAUDZUMS").setValue(1.0);
        r.field(u"CENA").setValue(1.0);
        r.field(u"ATLAIDE").setValue(0.0);
        r.field(u"NODOKLIS").setValue(21.0);
        r.field(u"VALUTA").setValue(QStringLiteral("EUR"));
        r.field(u"VAL_KURSS").setValue(1.0);
        QElapsedTimer t;
        t.start();
        try {
            SaglabatRindu(m, r, g, {}, m.LietotajaVards);
            ++saglabatas;
        } catch (const core::Error& e) {
            if (r.editing()) r.cancel();
            std::printf("F 0 0 1 %.1f %s\n", t.nsecsElapsed() / 1e6, qPrintable(e.message().simplified()));
        }
    }
    return isn;
}

// A waybill as an import writes it in its own save. Receiving: a bar module file of a header record and
// a record per goods item, through the file import. Sales: the header and its number saved, then the
// lines booked as the cash register's sales are. A booking that stops short throws its message. Answers
// the header's key and counts the saves and the attempts (a pause between two).
int importi(TMainFormDati& m, const Dati& d, bool izr, const std::vector<int>& p, const QString& nr,
            int& saglabasanas, int& meginajumi) {
    db::Connection& c = *m.ZOVADE_DB;
    int pauzes = 0;
    const std::function<void(int)> bija = rakstitaji::Pauze();
    rakstitaji::Pauze() = [&](int ms) {
        ++pauzes;
        bija(ms);
    };
    struct Atjaunot {
        const std::function<void(int)>& bija;
        ~Atjaunot() { rakstitaji::Pauze() = bija; }
    } atjaunot{bija};
    int isn = 0;
    if (izr) {
        rakstitaji::SaglabatAtkartojot(c, [&] {
            TO_prcoutTable w(c, m.LietotajaDati());
            w.ISKLIENT = d.klients;
            w.ISNODALA = d.nodala;
            w.DATUMS = diena;
            w.O_PAVOUTInsert();
            w.Saglabat();
            isn = w.ISPAVOUT;
            pardosanasNumurs(c, isn);
        });
        std::vector<KasesPardosana> pardosanas;
        for (int x : p)
            pardosanas.push_back({QStringLiteral("D%1").arg(x - d.p0), 1, 1.21, {}, {}});
        const KasesRezultats r = GramatotPardosanas(c, m.LietotajaDati(), isn, pardosanas,
                                                    KasesMeklesana::Artikuls1, QStringLiteral("NO KASES"));
        if (!r.kluda.isEmpty())
            throw core::Error(
                QStringLiteral("%1 (%2 of %3 lines booked)").arg(r.kluda).arg(r.gramatotas).arg(p.size()));
        saglabasanas = 2;
    } else {
        std::vector<MirdexIeraksts> ieraksti(1);
        ieraksti[0].veids = MirdexIeraksts::Veids::Galva;
        ieraksti[0].numurs = nr;
        for (int x : p) {
            MirdexIeraksts r;
            r.artikuls = QStringLiteral("D%1").arg(x - d.p0);
            r.daudzums = 1;
            r.cena = 1;
            ieraksti.push_back(r);
        }
        MirdexImports i;
        i.faila = QStringLiteral("busy_day.bar");
        i.nodala = d.nodala;
        i.sodien = diena;
        const MirdexRezultats r = ImportetMirdex(m, c, m.LietotajaDati(), m.FirmasDati(), ieraksti, i);
        isn = r.pavadzimes.empty() ? 0 : r.pavadzimes.back();
        saglabasanas = 1;
    }
    meginajumi = 1 + pauzes;
    return isn;
}

// The same statements in bare SQL (the stock after the lines in the goods' order and the sales number
// last, as the writers and their caller make them); a lock conflict undoes the document and writes it
// again after a pause.
int tiesi(TMainFormDati& m, const Dati& d, bool izr, const std::vector<int>& p, const QString& nr,
          int& meginajumi) {
    db::Connection& c = *m.ZOVADE_DB;
    for (int meginajums = 1;; ++meginajums) {
        meginajumi = meginajums;
        try {
            // this loop undoes the document and writes it again: a held row comes straight here
            const db::RetryScope atkartojama;
            db::SaveScope save(c);
            const int galva = IerakstitTiesi(c, m.LietotajaVards,
                                             {izr, d.klients, d.nodala, diena, izr ? QString() : nr, 1}, p);
            if (izr) pardosanasNumurs(c, galva);
            save.commit();
            return galva;
        } catch (const db::Error& e) {
            if (!e.isLockConflict() || meginajums >= rakstitaji::KonfliktaMeginajumi) throw;
        }
        rakstitaji::KonfliktaPauze(meginajums);
    }
}

// One workstation: waybills until the time is up, a line per waybill on stdout.
int darbstacija(const QString& puse, const QString& db, int sekundes, int id) {
    TMainFormDati m;
    ProgrammasLogi().UzstaditDatus([&m] { return &m; });
    m.KlasifikatoruRindas = &KlasifikatoruTabulas;
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    m.PieslegtZOVADE_DB(db, parole);
    m.PieslegtFdc(db, parole);
    m.LietotajaVards = QStringLiteral("DS%1").arg(id);
    m.LietotajaTiesibas = benchRakstitajuTiesibas();
    RegistretPrecuSaites(); // the goods card the writers read, as the program wires it
    const Dati d = dati(*m.ZOVADE_DB);
    const QDeadlineTimer beigas(sekundes * 1000);
    for (int n = 0; !beigas.hasExpired(); ++n) {
        const bool izr = (n + id) % 2 == 1;
        const std::vector<int> p = preces(d);
        const QString nr = QStringLiteral("W%1-%2").arg(id).arg(n);
        QElapsedTimer t;
        t.start();
        int meginajumi = 0;
        try {
            if (puse == QLatin1String("rindas") && !izr) {
                int saglabatas = 0;
                const int isn = rindam(m, d, p, nr, saglabatas, meginajumi);
                // the header's save and each line's
                std::printf("D 0 %d %d %.1f %d %d\n", isn, saglabatas, t.nsecsElapsed() / 1e6, meginajumi,
                            1 + saglabatas);
                continue;
            }
            if (puse == QLatin1String("importi")) {
                int saglabasanas = 0;
                const int isn = importi(m, d, izr, p, nr, saglabasanas, meginajumi);
                std::printf("D %d %d %d %.1f %d %d\n", izr ? 1 : 0, isn, rinduSkaits, t.nsecsElapsed() / 1e6,
                            meginajumi, saglabasanas);
                continue;
            }
            const int isn = puse == QLatin1String("tiesi") ? tiesi(m, d, izr, p, nr, meginajumi)
                                                           : rakstitaji_(m, d, izr, p, nr, meginajumi);
            std::printf("D %d %d %d %.1f %d 1\n", izr ? 1 : 0, isn, rinduSkaits, t.nsecsElapsed() / 1e6,
                        meginajumi);
        } catch (const core::Error& e) {
            std::printf("F %d 0 %d %.1f %s\n", izr ? 1 : 0, rinduSkaits, t.nsecsElapsed() / 1e6,
                        qPrintable(e.message().simplified()));
        }
    }
    m.Atvienot();
    ProgrammasLogi().UzstaditDatus({});
    return 0;
}

struct Rezultats {
    // saves: a waybill saved whole, or a header or a line saved alone
    int dok = 0, atteikti = 0, zaudetas = 0, saglabasanas = 0;
    // attempts per saved document; p95 of those saved at their first attempt (the save itself, no
    // conflict in it)
    double dokSek = 0, p50 = 0, p95 = 0, meginajumi = 0, p95Vienreiz = 0;
    bool numuri = false, atlikumi = false;
    QString kluda;
};

QStringList atlikumi(db::Connection& c) {
    QStringList r;
    db::Query q(
        c, QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, "
                          "2, 3 HAVING SUM(ATLIKUMS) <> 0 ORDER BY 1, 2, 3"));
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1/%2/%3=%4")
                 .arg(q.field(0).asInt())
                 .arg(q.field(1).asInt())
                 .arg(q.field(2).asString())
                 .arg(q.field(3).asDouble());
    return r;
}

Rezultats diena_(const QString& programma, const QString& puse, int n, int sekundes) {
    const QString serveris = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    const QString fails =
        qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR") +
        QStringLiteral("/busy_day-%1-%2-%3.fdb").arg(QCoreApplication::applicationPid()).arg(n).arg(puse);
    QFile::remove(fails);
    {
        db::ConnectParams p;
        p.database = fails;
        auto c = schema::createDatabase(p);
        piepildit(*c);
    }
    QFile::setPermissions(fails, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const QString db = serveris + QLatin1Char(':') + fails;

    std::vector<std::unique_ptr<QProcess>> procesi;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(programma,
                 {QStringLiteral("--darbstacija"), puse, db, QString::number(sekundes), QString::number(i)});
        procesi.push_back(std::move(p));
    }
    Rezultats r;
    std::vector<double> laiki, vienreiz;
    long meginajumi = 0;
    std::vector<std::tuple<int, int, int>> dok; // kind, isn, lines saved
    for (auto& p : procesi) {
        p->waitForFinished((sekundes + 300) * 1000);
        const QStringList rindas =
            QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        const QString kludas = QString::fromUtf8(p->readAllStandardError()).trimmed();
        if (!kludas.isEmpty() && r.kluda.isEmpty()) r.kluda = kludas.left(300);
        for (const QString& l : rindas) {
            const QStringList v = l.split(u' ');
            if (v.size() < 5) continue;
            if (v[0] == QLatin1String("D")) {
                ++r.dok;
                laiki.push_back(v[4].toDouble());
                const int m = v.value(5).toInt();
                meginajumi += m;
                if (m == 1) vienreiz.push_back(v[4].toDouble());
                dok.emplace_back(v[1].toInt(), v[2].toInt(), v[3].toInt());
                r.saglabasanas += v.value(6, QStringLiteral("1")).toInt();
            } else {
                ++r.atteikti;
                if (r.kluda.isEmpty()) r.kluda = v.mid(5).join(u' ');
            }
        }
    }
    r.dokSek = double(r.dok) / sekundes;
    r.meginajumi = r.dok > 0 ? double(meginajumi) / r.dok : 0;
    std::sort(vienreiz.begin(), vienreiz.end());
    if (!vienreiz.empty())
        r.p95Vienreiz = vienreiz[std::min(vienreiz.size() - 1, size_t(double(vienreiz.size()) * 0.95))];
    std::sort(laiki.begin(), laiki.end());
    if (!laiki.empty()) {
        r.p50 = laiki[laiki.size() / 2];
        r.p95 = laiki[std::min(laiki.size() - 1, size_t(double(laiki.size()) * 0.95))];
    }

    TMainFormDati m;
    ProgrammasLogi().UzstaditDatus([&m] { return &m; });
    m.KlasifikatoruRindas = &KlasifikatoruTabulas;
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    m.PieslegtZOVADE_DB(db, parole);
    m.PieslegtFdc(db, parole);
    m.LietotajaVards = QStringLiteral("BENCH");
    m.LietotajaTiesibas = benchRakstitajuTiesibas();
    db::Connection& c = *m.ZOVADE_DB;
    db::Query izr(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H"));
    db::Query san(c, QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H"));
    for (const auto& [veids, isn, rindas] : dok) {
        db::Query& q = veids == 1 ? izr : san;
        q.setParam(u"H", isn);
        q.open();
        r.zaudetas += rindas - q.field(0).asInt();
        q.close();
    }
    db::Query nr(
        c, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT NR_PAVADZ), MIN(CAST(NR_PAVADZ AS INTEGER)), "
                          "MAX(CAST(NR_PAVADZ AS INTEGER)) FROM O_PAVOUT"));
    nr.open();
    const int skaits = nr.field(0).asInt();
    r.numuri = skaits == nr.field(1).asInt() &&
               (skaits == 0 || nr.field(3).asInt() - nr.field(2).asInt() + 1 == skaits);
    nr.close();
    const QStringList pirms = atlikumi(c);
    PrarekinatTekAtlikumus(c, m.TRAN_APREKINS());
    const QStringList pec = atlikumi(c);
    r.atlikumi = pirms == pec;
    // the first rows that differ, as goods/department/approval=stock before and after the rebuild
    for (qsizetype i = 0, n = 0; !r.atlikumi && i < std::max(pirms.size(), pec.size()) && n < 5; ++i)
        if (pirms.value(i) != pec.value(i)) {
            r.kluda += QStringLiteral(" %1 -> %2;").arg(pirms.value(i), pec.value(i));
            ++n;
        }
    m.Atvienot();
    ProgrammasLogi().UzstaditDatus({});
    QFile::remove(fails);
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--darbstacija") {
        QCoreApplication app(argc, argv);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        try {
            return darbstacija(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               atoi(argv[4]), atoi(argv[5]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    // the tests' check run without a server: told apart from a failure (the test's skip code)
    if (benchParbaude() && qEnvironmentVariable("ZOVADE_TEST_SERVER").isEmpty()) {
        std::printf("busy_day: no server, not run\n");
        return 77;
    }
    return BenchMain(argc, argv, [&] {
        if (qEnvironmentVariable("ZOVADE_TEST_SERVER").isEmpty())
            throw core::Error(QStringLiteral("no server: run eval \"$(scripts/fbserver start)\" first"));
        const int sekundes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
        std::vector<int> skaiti;
        for (int i = 2; i < argc; ++i)
            skaiti.push_back(atoi(argv[i]));
        if (skaiti.empty()) skaiti = {4, 8, 16, 32};
        const QString programma = QCoreApplication::applicationFilePath();
        std::printf("%ds per run, waybills of %d lines of %d shared goods in one department\n", sekundes,
                    rinduSkaits, precuSkaits);
        // the sides as printed and as the workstations know them
        const std::map<QString, QString> vardi = {
            {"writers", "rakstitaji"}, {"bare", "tiesi"}, {"lines", "rindas"}, {"imports", "importi"}};
        QStringList visas;
        for (const QString& v :
             qEnvironmentVariable("ZOVADE_BUSY_DAY_SIDES", QStringLiteral("writers,bare,lines"))
                 .split(u',', Qt::SkipEmptyParts)) {
            if (!vardi.count(v.trimmed())) throw core::Error(QStringLiteral("no side ") + v);
            visas << v.trimmed();
        }
        std::printf("%3s %-10s %7s %8s %8s %6s %8s %8s %8s %6s %6s %9s\n", "N", "side", "docs/s", "p50 ms",
                    "p95 ms", "lost", "refused", "per 1000", "numbers", "stock", "tries", "p95 once");
        // the sides take turns over the rounds, the first side changing each round, so that the load of
        // the machine and the server's warm cache fall on all alike
        const int kartas = benchReizes(3);
        // what a round must show: documents saved, none short of a line or refused, gapless numbers and the
        // stock as its rebuild; the first round that does not stops the bench once all are printed
        QString kluda;
        const auto mediana = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        for (const int n : skaiti) {
            std::map<QString, std::vector<double>> dokSek, p50, p95, uzTukst;
            for (int k = 0; k < kartas; ++k) {
                QStringList puses = visas;
                std::rotate(puses.begin(), puses.begin() + k % puses.size(), puses.end());
                for (const QString& puse : puses) {
                    const Rezultats r = diena_(programma, vardi.at(puse), n, sekundes);
                    const double promiles = 1000.0 * r.atteikti / std::max(1, r.saglabasanas + r.atteikti);
                    std::printf("%3d %-10s %7.1f %8.0f %8.0f %6d %8d %8.2f %8s %6s %6.2f %9.0f\n", n,
                                qPrintable(puse), r.dokSek, r.p50, r.p95, r.zaudetas, r.atteikti, promiles,
                                r.numuri ? "gapless" : "GAPS", r.atlikumi ? "equal" : "DIFFERS", r.meginajumi,
                                r.p95Vienreiz);
                    if (!r.kluda.isEmpty()) std::printf("    first message: %s\n", qPrintable(r.kluda));
                    if (kluda.isEmpty() &&
                        (r.dok == 0 || r.zaudetas != 0 || r.atteikti != 0 || !r.numuri || !r.atlikumi))
                        kluda =
                            QStringLiteral("%1 workstations, %2: %3 documents saved, %4 lines lost, %5 saves "
                                           "refused, numbers %6, stock %7; %8")
                                .arg(n)
                                .arg(puse)
                                .arg(r.dok)
                                .arg(r.zaudetas)
                                .arg(r.atteikti)
                                .arg(r.numuri ? QStringLiteral("gapless") : QStringLiteral("with gaps"))
                                .arg(r.atlikumi ? QStringLiteral("as its rebuild")
                                                : QStringLiteral("other than its rebuild"))
                                .arg(r.kluda.isEmpty() ? QStringLiteral("no message") : r.kluda);
                    dokSek[puse].push_back(r.dokSek);
                    p50[puse].push_back(r.p50);
                    p95[puse].push_back(r.p95);
                    uzTukst[puse].push_back(promiles);
                }
            }
            for (const QString& puse : visas)
                std::printf("%3d medians of %d rounds: %s %.1f docs/s, p50 %.0f ms, p95 %.0f ms, refused "
                            "per 1000 saves %.2f\n",
                            n, kartas, qPrintable(puse), mediana(dokSek[puse]), mediana(p50[puse]),
                            mediana(p95[puse]), mediana(uzTukst[puse]));
            const QString m = QStringLiteral("writers"), b = QStringLiteral("bare");
            if (dokSek.count(m) && dokSek.count(b))
                std::printf("%3d ratio (bare docs/s over writers') %.2f, p95 %.2f\n", n,
                            mediana(dokSek[b]) / std::max(mediana(dokSek[m]), 1e-9),
                            mediana(p95[m]) / std::max(mediana(p95[b]), 1e-9));
        }
        if (!kluda.isEmpty()) throw core::Error(kluda);
    });
}
