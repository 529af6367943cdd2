#include "service/periodi/AtlautasDienasDati.h"
#include "common/data/Lietotajs.h"
#include "platform/db/DbError.h"
#include "tests/testlib/BibliotekasVide.h"

#include <thread>

namespace {

Lietotajs admin() {
    return Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")};
}

const std::array<bool, 12> Nekas{};

class AtlautasDienasDati : public BibliotekasVide {
protected:
    int rindas(const QString& kur = QStringLiteral("1 = 1")) {
        return int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE ") + kur));
    }
    int zurnalaRindas(const char* numurs) {
        return int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND "
                                           "BAZE = 'O_DIENAS' AND NUMURS = :N"),
                            {{"N", QString::fromLatin1(numurs)}}));
    }
};

} // namespace

// A month lists its days (February by the year), each ticked when locked; a month counts as locked
// when it has rows and none of them open, and a month tick locks or opens every day with a log row
// per day.
TEST_F(AtlautasDienasDati, MonthsAndDays) {
    EXPECT_EQ(MenesaDienas(c(), 2024, 2).size(), 29u);
    EXPECT_EQ(MenesaDienas(c(), 2023, 2).size(), 28u);
    EXPECT_EQ(rindas(), 29 + 28); // the months looked at got their open rows
    EXPECT_EQ(BloketieMenesi(c(), 2024), Nekas);
    EXPECT_EQ(BloketieMenesi(c(), 2031), Nekas); // a year without rows

    SaglabatMenesaKarogu(c(), admin(), 2024, 2, true);
    EXPECT_EQ(zurnalaRindas("T"), 29);
    const auto februaris = MenesaDienas(c(), 2024, 2);
    EXPECT_TRUE(std::all_of(februaris.begin(), februaris.end(), [](const auto& d) { return d.second; }));
    std::array<bool, 12> tikaiFebruaris{};
    tikaiFebruaris[1] = true;
    EXPECT_EQ(BloketieMenesi(c(), 2024), tikaiFebruaris);

    // one open day leaves the month unticked
    SaglabatDienasKarogu(c(), admin(), QDate(2024, 2, 29), false);
    EXPECT_EQ(zurnalaRindas("F"), 1);
    EXPECT_EQ(BloketieMenesi(c(), 2024), Nekas);
    const auto dienas = MenesaDienas(c(), 2024, 2);
    EXPECT_TRUE(dienas[27].second);
    EXPECT_FALSE(dienas[28].second);

    // a day of a month never listed gets its row by the write itself
    SaglabatDienasKarogu(c(), admin(), QDate(2030, 5, 5), true);
    EXPECT_EQ(rindas(QStringLiteral("DATUMS = '05.05.2030' AND FLAG = 'T'")), 1);
}

// The calendar: made once over the years asked for, with rows that were there keeping their flag.
TEST_F(AtlautasDienasDati, TheCalendarIsMadeOnce) {
    EXPECT_FALSE(KalendarsIzveidots(c()));
    SaglabatDienasKarogu(c(), admin(), QDate(1996, 3, 1), true);
    IzveidotDienas(c(), QDate(1995, 1, 1), QDate(2020, 12, 31));
    EXPECT_TRUE(KalendarsIzveidots(c()));
    const int visas = int(QDate(1995, 1, 1).daysTo(QDate(2020, 12, 31))) + 1;
    EXPECT_EQ(rindas(), visas);
    EXPECT_EQ(rindas(QStringLiteral("FLAG = 'T'")), 1);
    IzveidotDienas(c(), QDate(2020, 12, 1), QDate(2021, 1, 31));
    EXPECT_EQ(rindas(), visas + 31);
    // the database keeps one row per date
    try {
        izpildit(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('01.01.2000', 'F')"));
        ADD_FAILURE() << "a second row of a date was stored";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.isDuplicateKey()) << e.what();
    }
}

// Two workstations making the calendar at once both finish, and each date has one row.
TEST_F(AtlautasDienasDati, TwoWorkstationsMakeItAtOnce) {
    commit();
    std::unique_ptr<db::Connection> viena = tdb.connect(), otra = tdb.connect();
    std::string kluda[2];
    const auto darbs = [&](db::Connection& k, int i) {
        try {
            IzveidotDienas(k, QDate(2000, 1, 1), QDate(2009, 12, 31));
        } catch (const std::exception& e) {
            kluda[i] = e.what();
        }
    };
    std::thread a(darbs, std::ref(*viena), 0), b(darbs, std::ref(*otra), 1);
    a.join();
    b.join();
    EXPECT_EQ(kluda[0], "");
    EXPECT_EQ(kluda[1], "");
    commit();
    EXPECT_EQ(rindas(), int(QDate(2000, 1, 1).daysTo(QDate(2009, 12, 31))) + 1);
}

// A workstation whose fill meets the rows another one has written but not yet committed waits for them,
// and once they are committed finishes with one row per date, without an error.
TEST_F(AtlautasDienasDati, AFillWaitsForTheOtherWorkstationsRows) {
    commit();
    std::unique_ptr<db::Connection> viena = tdb.connect(), otra = tdb.connect();
    db::Transaction tur(*viena);
    viena->executeImmediate(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('05.01.2011', 'F')"),
                            &tur);
    std::string kluda;
    std::thread b([&] {
        try {
            IzveidotDienas(*otra, QDate(2011, 1, 1), QDate(2011, 1, 31));
        } catch (const std::exception& e) {
            kluda = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    tur.commit();
    b.join();
    EXPECT_EQ(kluda, "");
    commit();
    EXPECT_EQ(rindas(), 31);
}

// A month tick the database refuses half-way changes no day and writes no log row.
TEST_F(AtlautasDienasDati, ARefusedMonthTickChangesNothing) {
    MenesaDienas(c(), 2024, 3);
    commit();
    izpildit(QStringLiteral("CREATE EXCEPTION ZV_DIENA_ATTEIKTA 'diena atteikta'"));
    commit();
    izpildit(QStringLiteral("CREATE TRIGGER ZV_DIENA_ATTEIKT FOR O_DIENAS BEFORE UPDATE AS BEGIN IF "
                            "(NEW.DATUMS = '20.03.2024') THEN EXCEPTION ZV_DIENA_ATTEIKTA; END"));
    commit();
    EXPECT_THROW(SaglabatMenesaKarogu(c(), admin(), 2024, 3, true), db::Error);
    EXPECT_EQ(rindas(QStringLiteral("FLAG = 'T'")), 0);
    EXPECT_EQ(zurnalaRindas("T"), 0);
    EXPECT_THROW(SaglabatDienasKarogu(c(), admin(), QDate(2024, 3, 20), true), db::Error);
    SaglabatDienasKarogu(c(), admin(), QDate(2024, 3, 19), true);
    EXPECT_EQ(rindas(QStringLiteral("FLAG = 'T'")), 1);
}

TEST_F(AtlautasDienasDati, SettingsRoundTrip) {
    for (const BloketasIestatijumi i :
         {BloketasIestatijumi{7, true, false}, BloketasIestatijumi{0, false, true}}) {
        SaglabatBloketasIestatijumus(c(), admin(), i);
        const BloketasIestatijumi l = LasitBloketasIestatijumus(c());
        EXPECT_EQ(l.dienas, i.dienas);
        EXPECT_EQ(l.apmaksat, i.apmaksat);
        EXPECT_EQ(l.pasutijumi, i.pasutijumi);
    }
}
