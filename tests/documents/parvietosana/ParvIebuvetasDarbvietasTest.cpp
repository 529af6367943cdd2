// Four workstations of the embedded engine (this program run again as four processes) saving
// transfers and returns of the same goods into one database file at once, several rounds: each round
// must end within its watchdog's time, and what they saved must be whole.
#include "common/data/MainFormDati.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/atgriezsana/AtgrGalva.h"
#include "documents/atgriezsana/AtgrRindas.h"
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const idDb = "ZV_IEBUVETA_DARBVIETA_DB";
const char* const idSakums = "ZV_IEBUVETA_DARBVIETA_SAKUMS";
const char* const idNr = "ZV_IEBUVETA_DARBVIETA_NR";
constexpr int idDarbvietas = 4;
// Each of transfers and returns, per workstation and round: a few here, more in a longer hunt.
const int idDokumenti = [] {
    const int n = qEnvironmentVariableIntValue("ZOVADE_IEBUVETAS_DOKUMENTI");
    return n > 0 ? n : 6;
}();
const QDate idDiena(2026, 3, 5);

int idKey(db::Connection& c, const char* tabula, const char* gnos) {
    return db::scalar<int>(
        c, QStringLiteral("SELECT MIN(ISN) FROM %1 WHERE GNOS = :G").arg(QLatin1String(tabula)),
        {{"G", QString::fromUtf8(gnos)}}, 0);
}

// A workstation in a child process: transfers of two lines from A to B, then returns of two lines to
// the supplier from A, the same two goods as every other workstation, saved as the windows save them
// (each header and each line a unit of its own, its log rows after it).
class IebuvetaDarbvieta : public BernaDarbstacija {
public:
    IebuvetaDarbvieta() : BernaDarbstacija(idDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::Connection& c = *d.ZOVADE_DB;
        const int nodA = idKey(c, "N_DEPART", "A"), nodB = idKey(c, "N_DEPART", "B");
        const int klients = idKey(c, "N_KLIENT", "Piegādātājs");
        const int preces[] = {idKey(c, "N_KLPREC", "X"), idKey(c, "N_KLPREC", "Y")};
        const QString nr = qEnvironmentVariable(idNr);
        TAtgriezsanaDati dati(c);
        db::DataSet& ag = dati.O_PAVADZ;
        ag.setSelectSql(TAtgriezsanaDati::GalvasPamatSql() + QStringLiteral(" AND O_ATGPAV.ISN = :ISN"));
        ag.setParam(QStringLiteral("ISN"), 0);
        ag.open();
        // all start together, so that they meet on the same pages and rows
        const qint64 sakums = qEnvironmentVariable(idSakums).toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < sakums)
            QThread::msleep(1);
        // A save that another workstation's lock refused through all its attempts is told to the clerk
        // and leaves nothing: the workstation goes on with the next document, as a clerk would.
        const auto saglabats = [](const std::function<void()>& f) {
            try {
                f();
                return true;
            } catch (const core::Error&) {
                return false;
            }
        };
        for (int i = 0; i < idDokumenti; ++i) {
            ParvGalva pg;
            pg.Datums = idDiena;
            pg.Numurs = QStringLiteral("P%1-%2").arg(nr).arg(i);
            pg.NodalaNo = nodA;
            pg.NodalaUz = nodB;
            int v = 0;
            if (saglabats([&] {
                    v = ParvSaglabatGalvu(c, d.LietotajaDati(), pg, {}, [] {
                            return PZNumuraIzvele::Paturet;
                        }).Vertiba;
                })) {
                ASSERT_EQ(v, 1);
                const ParvRindasGalva prg = ParvRinduGalva(d, pg.Isn);
                for (const int p : preces) {
                    ParvRinda r;
                    r.Prece = p;
                    r.Daudzums = 1;
                    r.PardCena = 1;
                    r.Nodoklis = 21;
                    saglabats([&] { ParvSaglabatRindu(d, r, prg, d.LietotajaVards); });
                }
            }

            ag.append();
            ag.field(u"DATUMS").setValue(idDiena);
            ag.field(u"NR_PAVADZ").setValue(QStringLiteral("A%1-%2").arg(nr).arg(i));
            ag.field(u"ISKLIENT").setValue(klients);
            ag.field(u"ISNODALA").setValue(nodA);
            ag.field(u"FROM_WHAT").setValue(1);
            ag.field(u"NELEGALIZ").setValue(QStringLiteral("F"));
            int atgr = 0;
            if (!saglabats([&] {
                    atgr = AtgrSaglabatGalvu(d, ag, {}, d.LietotajaVards,
                                             [] { return PZNumuraIzvele::Paturet; });
                })) {
                ag.cancel();
                continue;
            }
            ASSERT_GT(atgr, 0);
            const AtgrRindasGalva arg = AtgrRindasGalvaNo(c, atgr);
            for (const int p : preces) {
                AtgrRinda r;
                r.prece = p;
                r.daudzums = 1;
                r.cena = 1;
                r.nodoklis = 21;
                saglabats([&] { AtgrSaglabatRindu(d, c, d.LietotajaDati(), d.FirmasDati(), r, arg, {}); });
            }
        }
    }
};

const bool idRegistrets = RegistretBernu<IebuvetaDarbvieta>(idDb, "IebuvetaDarbvieta", "Save");

// The rounds a run makes: a few here, as many as the variable asks for in a longer hunt.
int idKartas() {
    const int n = qEnvironmentVariableIntValue("ZOVADE_IEBUVETAS_KARTAS");
    return n > 0 ? n : 3;
}

// The child's threads as the debugger sees them, down to the statement each stands in, for the failure
// message of a round that stood.
QString idSteki(qint64 pid) {
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 40")});
    if (!gdb.waitForFinished(60000)) gdb.kill();
    return QString::fromUtf8(gdb.readAll());
}

} // namespace

class ParvIebuvetasDarbvietas : public BibliotekasVide {};

TEST_F(ParvIebuvetasDarbvietas, FourEmbeddedWorkstationsSaveTransfersAndReturnsWithoutStanding) {
    for (const char* sql :
         {"INSERT INTO N_DEPART (GNOS) VALUES ('A')", "INSERT INTO N_DEPART (GNOS) VALUES ('B')",
          "INSERT INTO N_KLIENT (GNOS, PIEGADAT, PIRCEJS) VALUES ('Piegādātājs', 'T', 'F')",
          "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('X', 'X', 1, 21)",
          "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Y', 'Y', 1, 21)"})
        izpildit(QString::fromUtf8(sql));
    const int nodA = idKey(c(), "N_DEPART", "A");
    for (const char* g : {"X", "Y"})
        sanemt(idKey(c(), "N_KLPREC", g), nodA, 100000, QDate(2026, 1, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();

    const int kartas = idKartas();
    // a round of these saves takes seconds even on a loaded machine; one that stands does so for good
    const int sargs = qEnvironmentVariableIntValue("ZOVADE_IEBUVETAS_SARGS") > 0
                          ? qEnvironmentVariableIntValue("ZOVADE_IEBUVETAS_SARGS") * 1000
                          : 120000;
    for (int karta = 0; karta < kartas; ++karta) {
        std::vector<std::unique_ptr<QProcess>> darbvietas;
        const qint64 sakums = QDateTime::currentMSecsSinceEpoch() + 2000;
        for (int i = 0; i < idDarbvietas; ++i) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(idDb), tdb.path());
            env.insert(QString::fromLatin1(idSakums), QString::number(sakums));
            env.insert(QString::fromLatin1(idNr), QStringLiteral("%1.%2").arg(karta).arg(i));
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=IebuvetaDarbvieta.*")});
            darbvietas.push_back(std::move(p));
        }
        const QDeadlineTimer termins(sargs);
        for (int i = 0; i < idDarbvietas; ++i) {
            QProcess& p = *darbvietas[size_t(i)];
            if (!p.waitForFinished(int(std::max<qint64>(termins.remainingTime(), 1)))) {
                QString steki;
                for (auto& s : darbvietas)
                    if (s->state() != QProcess::NotRunning) steki += idSteki(s->processId());
                ADD_FAILURE() << "round " << karta + 1 << " of " << kartas << ": workstation " << i + 1
                              << " stood still for " << sargs / 1000 << " s\n"
                              << steki.toStdString();
                for (auto& s : darbvietas)
                    s->kill();
                for (auto& s : darbvietas)
                    s->waitForFinished(30000);
                return;
            }
            EXPECT_EQ(p.exitCode(), 0) << "round " << karta + 1 << ", workstation " << i + 1 << ":\n"
                                       << p.readAll().toStdString();
        }
    }

    commit();
    // nearly every document was saved (a save refused through all its attempts is the clerk's to repeat),
    // and every saved line's log row followed it
    const int dokumenti = kartas * idDarbvietas * idDokumenti;
    for (const char* tabula : {"O_PARPRC", "O_ATGPRC"}) {
        const QString t = QString::fromLatin1(tabula);
        EXPECT_GT(skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), dokumenti) << tabula;
        EXPECT_EQ(
            skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1 L WHERE (SELECT COUNT(*) FROM O_OPERACIJAS O "
                                    "WHERE O.TAUSTINS = 'J' AND O.BAZE = '%1' AND O.ISN_BAZE = L.ISN) <> 1")
                         .arg(t)),
            0)
            << tabula;
    }
    const QStringList tagad = IzrKrajums(c());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    EXPECT_EQ(tagad, IzrKrajums(c()));
}
