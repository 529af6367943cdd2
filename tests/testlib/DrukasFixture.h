/*
 * Fills a test database with the rows that print forms read and offers short helpers for adding
 * more. SetUp first sets the number format and the session data, then updates the firm's rows and
 * inserts the department, the client and the goods, keeping their keys in members for the tests to
 * use in their own documents. Inserts go through ins or prece, which hand back the new key. Two
 * free functions then help check a run: joslas turns a finished document into comparable text, and
 * atskaitesRindas counts logged runs.
 */
#pragma once
#include "common/data/MainFormDati.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/report/Document.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/ZovadeDb.h"

#include <QStringList>
#include <gtest/gtest.h>

// The database of the print forms' tests: the firm, a department, a client and goods; each test adds its
// documents.
class DrukasTests : public ::testing::Test {
protected:
    // A fixture derived from this one that has its own SetUp must call this one first, or the keys
    // stay 0.
    void SetUp() override {
        // Fixed here so that the expected texts can count on a point in numbers.
        core::setDecimalSeparator(QLatin1Char('.'));
        z.dati.DEF_PVN = 21;
        z.dati.LietotajaPilnaisVards = QStringLiteral("Anna Ozola");
        z.dati.ISIORGNOS = QStringLiteral("SIA Zovade");
        // An update without a condition: it relies on the firm's row being there already and would
        // change nothing in an empty table.
        exec("UPDATE N_ISI SET ISIORGNOS='SIA Zovade', ISIORGADR='Rīga, Brīvības 1', "
             "ISIORGTIRADR='Rīga, Ostas 5', ISIREGNR='40001234567', ISINOD_NR='LV40001234567', "
             "ISIBANKNOS='Swedbanka', ISINORREKINS='LV11HABA0001', ISIRUSFONT='F'");
        exec("UPDATE N_ISI2 SET IZRPZHEADGAR=75, IZRDRUKASLAIKS='F', ISIATGRPIRCHEAD=NULL");
        nodala = ins("INSERT INTO N_DEPART (GNOS, LICENCE, ADRESE, TIRDZNADR, REGNR, NODOKLA_NR, BANKNOS, "
                     "BANKKONTS) VALUES ('Noliktava Rīga', 'L-77', 'Rīga, Depo 1', 'Rīga, Depo 2', "
                     "'50001', 'LV50001', 'Nodaļas banka', 'LV22DEP') RETURNING ISN");
        // The bank and the licence come before the client because their keys go into the client's
        // row.
        const qint64 banka =
            ins("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Citadele', 'PARXLV22') RETURNING ISN");
        const qint64 licence =
            ins("INSERT INTO N_LICENC (GNOS) VALUES ('Alkohola licence 12') RETURNING ISN");
        klients = ins(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, ADRESE, ADRESE2, REGNR, PVNKODS, ISBANKA, KONTS, "
                           "ISLICENC) VALUES ('SIA Piegādātājs', 'Jelgava, Lielā 3', 'Jelgava, Noliktava 4', "
                           "'40009', 'LV40009', %1, 'LV33PARX', %2) RETURNING ISN")
                .arg(banka)
                .arg(licence));
        sertifikats = ins("INSERT INTO N_SERTIF (GNOS) VALUES ('Sert-5') RETURNING ISN");
        masina = ins("INSERT INTO N_MASINA (GNOS, REGNR, VALSTS_NR, VADITAJS) VALUES ('SIA Vedējs', '4000', "
                     "'AB-123', 'Jānis Bērziņš') RETURNING ISN");
        // The goods differ in what the forms may treat apart: unit, second article number,
        // PVN_REVERSS (2 for the timber alone) and the deposit packaging flag ("T" for the bottle
        // alone).
        udens = prece("Ūdens 0,5 l", "A-1", "X-1", "gab", 0, "F");
        tara = prece("Depozīta pudele", "T-1", "", "gab", 0, "T");
        koks = prece("Kokmateriāli", "K-1", "", "m3", 2, "F");
        maize = prece("Maize", "M-1", "", "kg", 0, "F");
    }

    void exec(const QString& sql) {
        db::Query q(z.conn(), sql);
        q.exec();
    }
    // Literals are read as UTF-8, which keeps the Latvian letters whole.
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }
    // `sql` must end in RETURNING ISN: the statement is opened like a query and the key read from
    // the row it returns.
    qint64 ins(const QString& sql) {
        db::Query q(z.conn(), sql);
        q.open();
        return q.field(u"ISN").asInt64();
    }
    qint64 ins(const char* sql) { return ins(QString::fromUtf8(sql)); }
    qint64 prece(const char* nos, const char* art, const char* art2, const char* merv, int reverss,
                 const char* tara) {
        db::Query q(z.conn(), QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS2, MERVIENIBA, "
                                             "PVN_REVERSS, DEPOZITATARA) VALUES (:G, :A, :A2, :M, :R, :T) "
                                             "RETURNING ISN"));
        q.setParam(u"G", QString::fromUtf8(nos));
        q.setParam(u"A", QString::fromUtf8(art));
        // An empty second article number is stored as NULL, not as an empty text.
        q.setParam(u"A2", *art2 ? db::Value(QString::fromUtf8(art2)) : db::Value());
        q.setParam(u"M", QString::fromUtf8(merv));
        q.setParam(u"R", reverss);
        q.setParam(u"T", QString::fromUtf8(tara));
        q.open();
        return q.field(u"ISN").asInt64();
    }

    testlib::ZovadeDb z;
    testlib::TempDir dir;
    ui::ScriptedMessages zinas;
    // googletest makes a new fixture object for each test, so these start at 0 and are filled anew
    // by SetUp.
    qint64 nodala = 0, klients = 0, sertifikats = 0, masina = 0;
    qint64 udens = 0, tara = 0, koks = 0, maize = 0;
};

// Band names in placed order, pages parted by a bar: two pages with bands A, B and then C give "A
// B | C". A page without bands leaves an empty piece, so the page count still shows.
inline QString joslas(const rep::Document& doc) {
    QStringList pages;
    for (const rep::Page& p : doc.pages) {
        QStringList names;
        for (const rep::PlacedBand& b : p.bands)
            names << b.name;
        pages << names.join(QLatin1Char(' '));
    }
    return pages.join(QStringLiteral(" | "));
}

// The operation-log rows of report runs.
inline int atskaitesRindas(db::Connection& c, const QString& piezimes) {
    // The whole PIEZIMES text must match; a row where it is NULL is not counted.
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='ATSKAITE' AND "
                                          "PIEZIMES=:P"),
                           {{QStringLiteral("P"), piezimes}});
}
