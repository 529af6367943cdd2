#pragma once
// The data reduction stopped after each of its units, on whatever firm a test builds: where it is stopped,
// and what the firm must read after each stop and once the run is finished from there.
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/SesijasVide.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/WindowDriver.h"
#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace attirisana {

// The current stock per goods and department, as the stock table holds it.
inline std::map<std::pair<int, int>, double> Tekosais(db::Connection& c) {
    std::map<std::pair<int, int>, double> r;
    db::Query q(c, QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2 "
                                  "HAVING ABS(SUM(ATLIKUMS)) > 0.00001"));
    for (q.open(); !q.eof(); q.next())
        r[{q.field(0).asInt(), q.field(1).asInt()}] = std::round(q.field(2).asDouble() * 10000) / 10000;
    return r;
}

// Counts and sums per table that the run writes, whatever keys its rows got.
inline QString Nospiedums(db::Connection& c) {
    QStringList r;
    for (const char* s :
         {"SELECT COUNT(*), SUM(DAUDZUMS), SUM(CENA), SUM(PARD_CENA) FROM O_PRECE",
          "SELECT COUNT(*), SUM(KOPSUMMA), 0, 0 FROM O_PAVADZ",
          "SELECT COUNT(*), SUM(DAUDZUMS), SUM(CENA), 0 FROM O_PRCOUT",
          "SELECT COUNT(*), SUM(KOPSUMMA), 0, 0 FROM O_PAVOUT",
          "SELECT COUNT(*), SUM(DAUDZUMS), 0, 0 FROM O_PARPRC", "SELECT COUNT(*), 0, 0, 0 FROM O_PARPAV",
          "SELECT COUNT(*), SUM(DAUDZUMS), 0, 0 FROM O_PRATL_PRC",
          "SELECT COUNT(*), SUM(APMAKS_SUM), 0, 0 FROM O_APMAKS", "SELECT COUNT(*), 0, 0, 0 FROM O_APMPAV",
          "SELECT COUNT(*), SUM(DAUDZUMS), 0, 0 FROM O_PASPRC",
          "SELECT COUNT(*), SUM(SAKATLSUM), 0, 0 FROM N_KLIENT",
          "SELECT COUNT(*), SUM(ATLIKUMS), 0, 0 FROM O_TEKATLIK"}) {
        db::Query q(c, QString::fromLatin1(s));
        q.open();
        r << QStringLiteral("%1/%2/%3/%4")
                 .arg(q.field(0).asInt())
                 .arg(q.field(1).asDouble(), 0, 'f', 3)
                 .arg(q.field(2).asDouble(), 0, 'f', 3)
                 .arg(q.field(3).asDouble(), 0, 'f', 3);
    }
    return r.join(QLatin1Char(';'));
}

// Stops the run at its Stop check number `pec` + 1; with `c`, the uninterrupted run notes at each check the
// writes made so far (Skaitit) and its last log line.
struct Aptur : ui::RecordingProgress {
    mutable int jautats = 0;
    int pec = -1;
    db::Connection* c = nullptr;
    mutable std::vector<std::pair<int, QString>> pie;
    bool cancelled() const override {
        if (c) pie.emplace_back(testlib::apturetasRindas(*c), lines.isEmpty() ? QString() : lines.last());
        return pec >= 0 && ++jautats > pec;
    }
};

// Stops the run once its log has shown a line beginning with `pie`.
struct ApturPieRindas : ui::RecordingProgress {
    explicit ApturPieRindas(const QString& rinda) : pie(rinda) {}
    QString pie;
    bool stop = false;
    void line(const QString& teksts, bool aizstat) override {
        RecordingProgress::line(teksts, aizstat);
        if (teksts.startsWith(pie)) stop = true;
    }
    bool cancelled() const override { return stop; }
};

// Counts every write the run makes to the tables its units write, so each Stop check reads how far it got.
inline void Skaitit(db::Connection& c) {
    testlib::apturetRakstot(c,
                            {{QStringLiteral("O_PAVADZ"), "INSERT OR DELETE"},
                             {QStringLiteral("O_PRECE"), "INSERT OR DELETE"},
                             {QStringLiteral("N_KLIENT"), "UPDATE"},
                             {QStringLiteral("O_PAVOUT"), "DELETE"},
                             {QStringLiteral("O_PARPAV"), "DELETE"},
                             {QStringLiteral("O_APMAKS"), "DELETE"},
                             {QStringLiteral("O_KUSTIBAS"), "INSERT OR DELETE"},
                             {QStringLiteral("O_KUSTIBU_MENESI"), "INSERT OR DELETE"},
                             {QStringLiteral("O_TEKATLIK"), "INSERT OR UPDATE OR DELETE"}},
                            -1);
}

// The step a log line belongs to: the line without its figures.
inline QString Solis(const QString& rinda) {
    return QString(rinda).remove(QRegularExpression(QStringLiteral("[0-9./]")));
}

// A stop point per step of the uninterrupted run `p`: the first check after the step's writes.
inline std::vector<int> Punkti(const Aptur& p) {
    std::vector<int> punkti;
    QSet<QString> soli;
    for (size_t i = 1; i < p.pie.size(); ++i) {
        const QString solis = Solis(p.pie[i].second);
        if (p.pie[i].first == p.pie[i - 1].first || soli.contains(solis)) continue;
        soli.insert(solis);
        punkti.push_back(int(i));
    }
    return punkti;
}

// The run to `p`'s day stopped at check `punkts` on the firm of `c` and `sesija`: the stock is still
// `sakums` and as the ledger stands, every workstation and the window name the run with its day, the window
// proposes it, a run to another day is refused, and the run finished from there leaves `pilns`
// (Nospiedums of an uninterrupted run).
inline void ApturetUnPabeigt(db::Connection& c, const SesijasVide& sesija, const AttirisanasParametri& p,
                             int punkts, const std::map<std::pair<int, int>, double>& sakums,
                             const QString& pilns) {
    const QString diena = p.datums.toString(QStringLiteral("dd.MM.yyyy"));
    Aptur a;
    a.pec = punkts;
    EXPECT_THROW(Attirit(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, a), core::Cancelled);
    c.shared().commitRetaining();
    EXPECT_EQ(Tekosais(c), sakums) << "the current stock is not what the firm has";
    testlib::atlikumiKaKustibas(c);
    EXPECT_EQ(NepabeigtieDarbi(c), QStringList{QStringLiteral("Datu attīrīšana uz ") + diena});
    {
        TDatuAttirisana w(nullptr, sesija);
        testlib::showAndSettle(&w);
        EXPECT_EQ(w.lbNepabeigts->text(),
                  QStringLiteral("Datu attīrīšana uz %1 netika pabeigta: palaidiet to vēlreiz").arg(diena));
        EXPECT_EQ(w.dtDatums->date().toString(Qt::ISODate), p.datums.toString(Qt::ISODate))
            << "the window does not propose the unfinished run's day";
    }
    AttirisanasParametri cita = p;
    cita.datums = p.datums.addMonths(1);
    try {
        Attirit(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, cita, {}, ui::noProgress());
        ADD_FAILURE() << "a run to another day went on";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), CitaAttirisanasDiena(p.datums));
    }
    ui::RecordingProgress b;
    Attirit(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, b);
    c.shared().commitRetaining();
    EXPECT_EQ(Nospiedums(c), pilns);
    EXPECT_EQ(NepabeigtieDarbi(c), QStringList());
}

} // namespace attirisana
