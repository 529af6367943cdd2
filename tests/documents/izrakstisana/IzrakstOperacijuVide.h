/*
 * Builds a small firm with stock and one waybill for the tests of operations on sales waybills,
 * and gives them tools to add documents and to compare the state before and after. Goods are
 * received first, then sold on the waybill; after that the header's totals are computed and the
 * current stock is rebuilt from the documents. Tests that add lines and then call vienotiba() have
 * to repeat those last two steps, because the insert helpers write bare rows.
 */
#pragma once
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include <memory>

// Client 401 (agent 201) buys in department 101 on waybill `pav` "L1" of 02.05.2024 with lines
// of piece goods GAB (10 of 25 in stock, price 2), weight goods KG (7 of 20, price 3), GAB1
// (1 piece of 5), the service PAK (2, no stock) and MAZ (5 pieces with 1 received).
class IzrakstOperacijuVide : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Settings go to a file in the test's own directory, so one test's choices don't reach
        // another.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (201, 'Ag')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Kase')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
        if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0) izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
        // GAB counts as piece goods through its unit, whose text has a trailing blank, while GAB1
        // and MAZ do so through the GABALPRECE flag.
        gab = preceAr("GAB", "MERVIENIBA='gab '", 25);
        kg = preceAr("KG", "MERVIENIBA='kg'", 20);
        gab1 = preceAr("GAB1", "GABALPRECE='T'", 5);
        pak = preceAr("PAK", "PAKALPOJ='T'", 0);
        maz = preceAr("MAZ", "GABALPRECE='T'", 1);
        pav = pavadzime("L1");
        rinda(pav, gab, 10, 2);
        rinda(pav, kg, 7, 3);
        rinda(pav, gab1, 1, 5);
        rinda(pav, pak, 2, 10);
        // Sells 5 with 1 received, which leaves MAZ at -4: the case of goods without enough stock.
        rinda(pav, maz, 5, 1);
        // pavadzime() stores zero totals, so they are worked out from the lines here: 20 + 21 + 5
        // + 20 + 5 = 71 before VAT.
        PavadzimesSummuProc(c(), pav);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    // `kas` is pasted into the UPDATE as it stands, so it must be a full SQL assignment with its
    // own quotes, such as PAKALPOJ='T'. A quantity of 0 makes no receipt at all. Receipts are
    // dated a day before the default waybill, so the goods are there when it sells them.
    int preceAr(const char* art, const char* kas, double atlikums) {
        const int p = prece(QString::fromLatin1(art));
        izpildit(QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN=%2").arg(QLatin1String(kas)).arg(p));
        if (atlikums != 0) sanemt(p, 101, atlikums, QDate(2024, 5, 1));
        return p;
    }
    int pavadzime(const char* numurs, int klients = 401, const QDate& datums = QDate(2024, 5, 2)) {
        return ievietot("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, "
                        "DATUMS, NR_PAVADZ, PZ_SERIJA, "
                        "NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES (:K, 101, 201, 301, "
                        "1, :D, :N, '', "
                        "'F', 0, 0, 0, 0)",
                        {{"K", klients}, {"D", datums}, {"N", QString::fromLatin1(numurs)}});
    }
    // Returns the key of the line. Neither the header's totals nor the current stock follow from
    // this insert.
    int rinda(int p, int prece, double daudz, double cena, double atlaide = 0, double pvn = 21) {
        return ievietot(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, ISSERTIF) "
            "VALUES (:P, :K, :D, :C, :A, :N, 1)",
            {{"P", p}, {"K", prece}, {"D", daudz}, {"C", cena}, {"A", atlaide}, {"N", pvn}});
    }
    // Each call replaces the data object, so a reference from an earlier call must not be used
    // after the next one. The fixture owns the object.
    TIzrakstisanaDati& atvert(qint64 isn) {
        dati = std::make_unique<TIzrakstisanaDati>(c());
        IzrakstFiltrs f;
        int lapa = 1;
        dati->MakeO_PAVADZSQL(f, {}, lapa, {}, isn, false, {});
        return *dati;
    }
    // "ARTICLE x quantity" of a waybill's lines in entry order
    QStringList rindas(qint64 p) {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS FROM O_PRCOUT L JOIN N_KLPREC P ON P.ISN = "
                                   "L.ISPRECE WHERE L.ISPAVOUT=:P ORDER BY L.ISN"));
        q.setParam(u"P", p);
        // Numbers are printed in their short form, 10 as "GABx10" and 4.9 as "KGx4.9", and
        // expected lists have to be written the same way.
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1x%2").arg(q.field(0).asString()).arg(q.field(1).asDouble());
        return r;
    }
    // the current stock agrees with a rebuild from the documents, and every header with its lines
    void vienotiba() { IzrSaskanoti(c(), d); }
    // what an operation refused before anything changed must leave as it was
    QStringList stavoklis() {
        // Take the list before and after the operation and compare the two. Stock, lines and
        // headers enter by value.
        QStringList r = IzrKrajums(c());
        db::Query q(c(),
                    QStringLiteral("SELECT ISN, ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ FROM O_PRCOUT "
                                   "ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next()) {
            QStringList x;
            // The bound equals the number of columns selected above; a column added there is
            // compared only if the bound grows too.
            for (int i = 0; i < 6; ++i)
                x << q.field(i).asString();
            r << x.join(u'|');
        }
        db::Query h(c(), QStringLiteral("SELECT ISN, NR_PAVADZ, APMAKS_SUM, PASUT_NR, PIECENOJ, PZ_BLOK FROM "
                                        "O_PAVOUT ORDER BY ISN"));
        for (h.open(); !h.eof(); h.next()) {
            QStringList x;
            for (int i = 0; i < 6; ++i)
                x << h.field(i).asString();
            r << x.join(u'|');
        }
        // Payments enter as row counts alone; the paid sum is covered by APMAKS_SUM in the header
        // rows.
        r << QString::number(skaitlis("SELECT COUNT(*) FROM O_APMAKS"))
          << QString::number(skaitlis("SELECT COUNT(*) FROM O_APMPAV"));
        return r;
    }
    testlib::TempDir dir;
    int gab = 0, kg = 0, gab1 = 0, pak = 0, maz = 0, pav = 0;
    std::unique_ptr<TIzrakstisanaDati> dati;
};
