#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QRegularExpression>
#include <array>
#include <gtest/gtest.h>

// The report database with what the special statistics need beyond it: six client groups (the third
// without a name) with a client each, two clients of one name, seven goods groups, March sales to
// every group, a return of water from a buyer, and a retail chain with a member client and a member
// unit of a client outside it.
class SpecDatiTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        db::SaveScope save(z.conn());
        const char* grupas[6] = {"Veikali", "Kafejnīcas", "", "Skolas", "Slimnīcas", "Viesnīcas"};
        for (int i = 0; i < 6; ++i) {
            klGrupas[size_t(i)] =
                ins(QStringLiteral("INSERT INTO N_KLGRUP (GNOS) VALUES ('%1') RETURNING ISN")
                        .arg(QString::fromUtf8(grupas[i])));
            klienti[size_t(i)] =
                ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS, ADRESE, ISKLGRUPA, REGNR) VALUES "
                                   "('SIA %1', 'Iela %2', %3, '4000%2') RETURNING ISN")
                        .arg(QString::fromUtf8(*grupas[i] ? grupas[i] : "Bezvārda"))
                        .arg(i + 1)
                        .arg(klGrupas[size_t(i)]));
        }
        // a second client of the first one's name, in the second group
        vardaBralis = ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS, ADRESE, ISKLGRUPA, REGNR) VALUES "
                                         "('SIA Veikali', 'Cita iela 9', %1, '40009') RETURNING ISN")
                              .arg(klGrupas[1]));
        const char* prGrupas[7] = {"Dzērieni", "Maize", "Būve", "Tara", "Piens", "Gaļa", "Zivis"};
        for (int i = 0; i < 7; ++i)
            prGrupas_[size_t(i)] =
                ins(QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('%1', 0) RETURNING ISN")
                        .arg(QString::fromUtf8(prGrupas[i])));
        piens = prece("Piens", "P-1", "", "l", 0, "F");
        gala = prece("Gaļa", "G-1", "", "kg", 0, "F");
        zivis = prece("Zivis", "Z-1", "", "kg", 0, "F");
        const qint64 visas[7] = {udens, maize, koks, tara, piens, gala, zivis};
        for (int i = 0; i < 7; ++i)
            exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1, PARDCENA1 = %2 WHERE ISN = %3")
                     .arg(prGrupas_[size_t(i)])
                     .arg(i + 1)
                     .arg(visas[i]));

        const qint64 pz1 = pavadzime("05.03.2024", nodala, klienti[0], "F");
        rinda(pz1, udens, 10, 1.00, 0.60);
        rinda(pz1, maize, 1, 2.00, 1.20);
        rinda(pz1, piens, 2, 1.50, 1.00);
        const qint64 pz2 = pavadzime("06.03.2024", nodala, klienti[1], "T");
        rinda(pz2, udens, 2, 1.00, 0.60);
        rinda(pz2, gala, 1, 8.00, 6.00);
        const qint64 pz3 = pavadzime("07.03.2024", veikals, klienti[2], "F");
        rinda(pz3, maize, 3, 2.00, 1.20);
        rinda(pz3, zivis, 1, 5.00, 4.00);
        rinda(pavadzime("08.03.2024", nodala, klienti[3], "F"), koks, 1, 10.00, 9.00);
        rinda(pavadzime("09.03.2024", nodala, klienti[4], "F"), koks, 2, 10.00, 9.00);
        // only the sixth group buys the crates
        rinda(pavadzime("10.03.2024", nodala, klienti[5], "F"), tara, 4, 0.10, 0.05);
        rinda(pavadzime("11.03.2024", nodala, vardaBralis, "F"), piens, 1, 1.50, 1.00);
        // the first shop gives back a bottle of water
        const qint64 a =
            ins(QStringLiteral(
                    "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT, NELEGALIZ) "
                    "VALUES ('14.03.2024', 'A-2', %1, %2, 2, 'F') RETURNING ISN")
                    .arg(klienti[0])
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, PIECENOJ) "
                 "VALUES (%1, %2, 1, 1.00, 0.60, 21, 0)")
                 .arg(a)
                 .arg(udens));
        save.commit();
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        AtskaisuTests::TearDown();
    }
    static void pulkstenis(rep::Report& r) {
        r.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    }

    std::array<qint64, 6> klGrupas{}, klienti{};
    std::array<qint64, 7> prGrupas_{};
    qint64 vardaBralis = 0, piens = 0, gala = 0, zivis = 0;
};

// February: water received into the warehouse (20) and into a storage place (100), five sold to the
// first shop; an eighth goods group without goods.
class KrajumuTests : public SpecDatiTests {
protected:
    void SetUp() override {
        SpecDatiTests::SetUp();
        {
            db::SaveScope save(z.conn());
            sanemsana("01.02.2024", udens, 20);
            const qint64 vieta =
                ins("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Plaukts 3D', 'T') RETURNING ISN");
            const qint64 pz =
                ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                                   "DAT_SANEM, NELEGALIZ) VALUES (%1, %2, 'S-3D', '01.02.2024', "
                                   "'01.02.2024', 'F') RETURNING ISN")
                        .arg(vieta)
                        .arg(klients));
            exec(QStringLiteral(
                     "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA) "
                     "VALUES (%1, %2, 100, 1.20, 0, 21, 2.00)")
                     .arg(pz)
                     .arg(udens));
            rinda(pavadzime("20.02.2024", nodala, klienti[0], "F"), udens, 5, 1.00, 0.60);
            tuksa = ins("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Aaa tukša', 0) RETURNING ISN");
            save.commit();
        }
    }
    qint64 tuksa = 0;
};

// The period of a grouped read, as its statement names it, and the header's indexes that lead with its
// date (or with the department and the date, when a department is chosen) one of which must drive it.
struct Datums {
    const char* teksts;
    const char* indeksi;
};
inline const Datums Datumi[] = {
    {"O_PAVOUT.DATUMS BETWEEN", "O_PAVOUT INDEX \\((O_PAVOUT_DATUMS|O_PAVOUT_NODALA_DAT)"},
    {"O_ATGPAV.DATUMS BETWEEN", "O_ATGPAV INDEX \\((O_ATGPAV_DATUMS|O_ATGPAV_NODALA_DAT)"},
    {"O_PAVADZ.DAT_SANEM BETWEEN", "O_PAVADZ INDEX \\((O_PAVADZ_DAT_SANEM|O_PAVADZ_NODALA_DAT)"},
    {"O_PARPAV.DATUMS BETWEEN", "O_PARPAV INDEX \\((O_PARPAV_DATUMS|O_PARPAV_NO_DAT|O_PARPAV_UZ_DAT)"},
};

// Each statement drives from the date index of every period it names and reads no whole table of
// documents or lines; every one names a period.
inline void PerioduPlani(db::Connection& c, const QStringList& vaicajumi) {
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const QString& sql : vaicajumi) {
        SCOPED_TRACE(sql.toStdString());
        db::Query q(c, sql);
        const QString plans = q.plan();
        bool periods = false;
        for (const Datums& d : Datumi) {
            if (!sql.contains(QLatin1String(d.teksts))) continue;
            periods = true;
            EXPECT_TRUE(QRegularExpression(QString::fromLatin1(d.indeksi)).match(plans).hasMatch())
                << d.indeksi << "\n"
                << plans.toStdString();
        }
        EXPECT_TRUE(periods);
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
    }
}
