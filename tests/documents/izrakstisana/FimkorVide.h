/*
 * Fills the test database with one buyer, one supplier, four goods, their special prices, a sales
 * waybill and the order it names, then offers two ways into the code under test. A test either
 * passes the load request of ielade() to the loading code or takes the window from logs() with its
 * fields set. Both repeat values that SetUp wrote as literals (client 401, date 02.05.2024, order
 * "P-7"), so a change to one needs the same change in the others. The base SetUp must run first,
 * since every insert needs its database.
 */
#pragma once
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

// Buyer 401 has special prices for PRIEDE (40, twice: two lines), EGLE (30 USD) and MALKA (1), and one
// for BERZS dated after the waybill; supplier 402 (10 days to pay) delivers on the buyer's order
// "P-7" (CAV1, route Rīga). Sales waybill `pav` "L1" of 02.05.2024 in department 101 names that order.
class FimkorVide : public BibliotekasVide {
protected:
    // The order of inserts follows the keys: departments, agent and clients come before the
    // documents that name them, and the goods before the prices, because spec() needs the key
    // precu() returned.
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        // The same rate as the NODOKLIS that precu() gives to each of the goods.
        d.DEF_PVN = 21;
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Mežs')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (201, 'Ag')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Pircējs')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, KONSIGN, PERSONA) VALUES (402, 'Piegādātājs', 10, 'F')");
        // Adds the settings row just when the table is empty, so there is never a second one.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0) izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
        priede = precu("PRIEDE", "Priede", "A", "");
        egle = precu("EGLE", "Egle", "B", "");
        malka = precu("MALKA", "Malka", "", "X");
        berzs = precu("BERZS", "Bērzs", "A", "X");
        spec1 = spec(priede, 40, "", QDate(2024, 4, 1));
        // This price starts on the waybill's own day and the one for BERZS a day later, so the two
        // stand on either side of the date limit.
        spec2 = spec(priede, 42, "EUR", QDate(2024, 5, 2));
        spec3 = spec(egle, 30, "USD", QDate(2024, 1, 1));
        spec4 = spec(malka, 1, "", QDate(2024, 1, 1));
        spec(berzs, 50, "", QDate(2024, 5, 3));
        // Dated before all prices and the waybill, so a USD rate is in force on each of their
        // dates.
        izpildit("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.01.2020', 0.5)");
        pav = ievietot(
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, "
            "PZ_SERIJA, NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ, PASUT_NR) VALUES (401, "
            "101, 201, 1, '02.05.2024', 'L1', '', 'F', 0, 0, 0, 0, 'P-7')");
        // Tied to the waybill by client 401 and the text "P-7" in PASUT_NR, not by a key. The
        // second client, 402, is the supplier.
        pasut = ievietot("INSERT INTO O_PASPAV (ISKLIENT, NR_PAVADZ, DATUMS, ISKLIENT_OTRS, MARSRUTS_UZ, "
                         "TRANSP_VEIDS, CAV_NR, ISNODALA) VALUES (401, 'P-7', '20.04.2024', 402, 'Rīga', 0, "
                         "'CAV1', 101)");
        // Once committed, the rows survive a rollback in the code a test runs.
        commit();
    }
    // the buyer's lines as of the waybill
    FimkorIelade ielade() {
        FimkorIelade i;
        i.Pircejs = 401;
        i.IzrDatums = QDate(2024, 5, 2);
        i.Pavadzime = pav;
        return i;
    }
    // the window with the waybill's values, as the register hands them over
    TFimkorIzrakstisana* logs() {
        TFimkorIzrakstisana* f = GetFimkorIzrakstisana(nullptr, d);
        f->IsPavout = pav;
        f->IsKlients = 401;
        f->IsNodala = 101;
        f->PasutNr = QStringLiteral("P-7");
        f->IzrPZNr = QStringLiteral("L1");
        f->IzrDatums = QDate(2024, 5, 2);
        return f;
    }
    int precu(const char* art, const char* nos, const char* art2, const char* art3) {
        return ievietot("INSERT INTO N_KLPREC (ARTIKULS, GNOS, ARTIKULS2, ARTIKULS3, NODOKLIS, ISPRGRUPA, "
                        "PVN_REVERSS) VALUES (:A, :G, :A2, :A3, 21, 1, 3)",
                        {{"A", art}, {"G", nos}, {"A2", art2}, {"A3", art3}});
    }
    // The buyer is fixed in the statement, so a price for another client needs its own insert. An
    // empty `valuta` is stored as empty text, not as a currency code.
    int spec(int prece, double cena, const char* valuta, const QDate& no) {
        return ievietot(
            "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, VALUTA, DAT_NO) VALUES (:P, 401, "
            ":C, :V, :D)",
            {{"P", prece}, {"C", cena}, {"V", valuta}, {"D", no}});
    }
    testlib::TempDir dir;
    int priede = 0, egle = 0, malka = 0, berzs = 0, spec1 = 0, spec2 = 0, spec3 = 0, spec4 = 0, pav = 0,
        pasut = 0;
};
